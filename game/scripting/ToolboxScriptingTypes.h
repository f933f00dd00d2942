#pragma once
// Registers the level toolbox's trigger kinds, motion events and object and scene
// events with the TypeRegistry. Call after RegisterScriptingTypes (their base,
// TriggerBase, must be registered first; this function registers it when it is not).
void RegisterToolboxScriptingTypes();

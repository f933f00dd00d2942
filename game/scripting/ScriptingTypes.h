#pragma once
// Registers the level-scripting classes with the TypeRegistry.
void RegisterScriptingTypes();

#pragma once
// Registers the ui/ framework classes (panel bases) with the TypeRegistry.
void RegisterUiTypes();

#pragma once
namespace engine {
// Registers the UI widget classes and enums with the TypeRegistry.
void RegisterWidgetTypes();
}  // namespace engine

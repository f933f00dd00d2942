#pragma once
namespace engine {
// Registers the platform enumerations (RuntimePlatform, NetworkReachability,
// SystemLanguage) so data files can name their values.
void RegisterPlatformTypes();
}  // namespace engine

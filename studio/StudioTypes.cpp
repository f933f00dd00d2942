/*
 * Fills the engine's shared type registry with the studio's two enumerations and three of its
 * classes. The enumerations go in as lists of name and value pairs built here, while each class
 * describes itself through its own RegisterType.
 */
#include "studio/StudioTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "studio/EChannelType.h"
#include "studio/EGameType.h"
#include "studio/HYKBManager.h"
#include "studio/LogoPanel.h"
#include "studio/SplashVideo.h"

void RegisterStudioTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  {
    // The name table gives the value first and the registry takes the name first, so each pair is
    // turned round.
    std::vector<std::pair<std::string, EGameType>> names;
    for (const auto& [value, name] : GameTypeNames()) names.emplace_back(name, value);
    registry.RegisterEnum<EGameType>("EGameType", std::move(names));
  }
  {
    std::vector<std::pair<std::string, EChannelType>> names;
    for (const auto& [value, name] : ChannelTypeNames()) names.emplace_back(name, value);
    registry.RegisterEnum<EChannelType>("EChannelType", std::move(names));
  }
  HYKBManager::RegisterType(registry);
  LogoPanel::RegisterType(registry);
  SplashVideo::RegisterType(registry);
}

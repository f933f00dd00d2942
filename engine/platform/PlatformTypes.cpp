/*
 * Enters three platform enums into the shared TypeRegistry, each as pairs of name and value. Two
 * are listed by hand, so a new enumerator in them needs its own entry here. SystemLanguage is
 * filled by a loop that takes its names from SystemLanguageDetector, so the registry and the
 * detector use the same spelling.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/SystemLanguageDetector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPlatformTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.RegisterEnum<RuntimePlatform>("RuntimePlatform",
                                         {{"OSXEditor", RuntimePlatform::OSXEditor},
                                          {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                          {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                          {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                          {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                          {"Android", RuntimePlatform::Android},
                                          {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                          {"LinuxEditor", RuntimePlatform::LinuxEditor},
                                          {"WebGLPlayer", RuntimePlatform::WebGLPlayer}});
  registry.RegisterEnum<NetworkReachability>(
      "NetworkReachability",
      {{"NotReachable", NetworkReachability::NotReachable},
       {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
       {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});
  std::vector<std::pair<std::string, SystemLanguage>> languages;
  // Walks the numbers from Unknown to Vietnamese, both included, so these two must stay the lowest
  // and highest values: a language numbered outside them would not be registered. A gap in the
  // numbering would be cast and named like the rest.
  for (int i = static_cast<int>(SystemLanguage::Unknown);
       i <= static_cast<int>(SystemLanguage::Vietnamese); ++i) {
    auto language = static_cast<SystemLanguage>(i);
    languages.emplace_back(SystemLanguageDetector::NameOf(language), language);
  }
  registry.RegisterEnum<SystemLanguage>("SystemLanguage", std::move(languages));
}

}  // namespace engine

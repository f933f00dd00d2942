#pragma once
// The HYKB store adapter. The HYKB compliance service is not integrated: InitSDK
// logs and loads the service record; DoExitGame is the exit box its failures would
// show (one button, which quits). kbUserId is not set by this game.
// Registers itself as the single instance when its object wakes. Main thread only.
#include <string>

#include "core/Singleton.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class HykbSDK : public Singleton<HykbSDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kExitTextKey = "fcm_failed";  // language-file key

  std::string kbUserId;

  // The awoken instance, if any (never creates one).
  static HykbSDK* Existing();

  void Awake() override;
  void InitSDK();
  void DoExitGame();
  void ExitGame();
  void CheckVersion() {}
};

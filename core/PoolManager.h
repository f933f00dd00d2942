#pragma once
// The scene's object pools: three controllers, "Model", "Effect" and "UI", under the
// scene object named "PoolManager". Reached through PoolManager::Instance(); Init
// must be called (by a hook or code) before the controllers exist. Main thread only.
#include <cstdint>
#include <memory>

#include "core/SceneObjectPoolCtrl.h"
#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class PoolManager : public Singleton<PoolManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr std::int32_t SceneObjectPoolSize = 10;
  static constexpr const char* kRootObjectName = "PoolManager";

  // Finds the "PoolManager" object (error logged and nothing made when there is
  // none) and makes the missing controllers under it.
  void Init();
  // Destroys each controller and forgets it.
  void Release();

  void OnDestroy() override;

  engine::Ref<engine::Transform> m_root;
  std::unique_ptr<SceneObjectPoolCtrl> ModelControler;
  std::unique_ptr<SceneObjectPoolCtrl> EffectControler;
  std::unique_ptr<SceneObjectPoolCtrl> UIControler;
};

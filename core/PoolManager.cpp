/*
 * Builds and tears down three pool controllers that share one scene object as parent. Init can be
 * repeated, since it makes only the controllers that are missing. Release destroys the
 * controllers' scene objects as well, while OnDestroy drops just the controllers.
 */
#include "core/PoolManager.h"

#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"

void PoolManager::Init() {
  engine::GameObject* holder = engine::SceneManager::HasCurrent()
                                   ? engine::SceneManager::Current().FindByName(kRootObjectName)
                                   : nullptr;
  if (!holder) {
    engine::Log::Error("PoolManager.Init: the pool's scene object '{}' was not found",
                       kRootObjectName);
    return;
  }
  m_root.Reset(holder->transform());
  // A controller that already exists keeps the root it was built under, even if m_root has just
  // been pointed at another object.
  if (!ModelControler)
    ModelControler = std::make_unique<SceneObjectPoolCtrl>("Model", m_root.get());
  if (!EffectControler)
    EffectControler = std::make_unique<SceneObjectPoolCtrl>("Effect", m_root.get());
  if (!UIControler) UIControler = std::make_unique<SceneObjectPoolCtrl>("UI", m_root.get());
}

void PoolManager::Release() {
  // The loop goes over pointers to the members, so the reset empties the members themselves.
  for (auto* ctrl : {&ModelControler, &EffectControler, &UIControler}) {
    if (*ctrl) (*ctrl)->Destroy();
    ctrl->reset();
  }
}

void PoolManager::OnDestroy() {
  // The controllers' objects die with the scene; only forget them here.
  ModelControler.reset();
  EffectControler.reset();
  UIControler.reset();
}

void PoolManager::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PoolManager, engine::Behaviour>("PoolManager")
      .Method("Init", &PoolManager::Init)
      .Method("Release", &PoolManager::Release);
}

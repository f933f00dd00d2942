/*
 * Launches one fragment and gives it a limited life.
 */
#include "game/puzzles/BrickPrice.h"

#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void BrickPrice::ShowPrice(glm::vec2 vel) {
  // Detaching comes first, so that the fragment is no longer a child when its brick is destroyed.
  transform()->SetParent(nullptr, true);
  gameObject()->SetActive(true);
  if (m_rigidbody2D) m_rigidbody2D->set_velocity(vel);
  // Without a current scene no destruction is queued.
  if (engine::SceneManager::HasCurrent())
    engine::SceneManager::Current().Destroy(gameObject(), desTime);
}

void BrickPrice::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BrickPrice, engine::Behaviour>("BrickPrice")
      .Field("m_rigidbody2D", &BrickPrice::m_rigidbody2D)
      .Field("desTime", &BrickPrice::desTime);
}

/*
 * Frees the item in a fixed order: collider off, body dynamic, then the velocity. Without a body
 * only the collider is switched off.
 */
#include "game/puzzles/ShakePhoneLevelItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Random.h"

void ShakePhoneLevelItem::OnShake() {
  if (boxCoolider2D) boxCoolider2D->set_enabled(false);
  if (!rig2D) return;
  rig2D->set_bodyType(engine::RigidbodyType2D::Dynamic);
  auto& random = engine::Random::Global();
  // Range leaves out its upper bound, hence 4 and 8; y is at least 2, so the item starts upwards.
  const int x = random.Range(-3, 4);
  const int y = random.Range(2, 8);
  rig2D->set_velocity({static_cast<float>(x), static_cast<float>(y)});
}

void ShakePhoneLevelItem::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ShakePhoneLevelItem, engine::Behaviour>("ShakePhoneLevelItem")
      .Field("rig2D", &ShakePhoneLevelItem::rig2D)
      .Field("boxCoolider2D", &ShakePhoneLevelItem::boxCoolider2D)
      .Method("OnShake", &ShakePhoneLevelItem::OnShake);
}

/*
 * Shatters a brick by pairing pieces with velocities by index, then removes the brick itself.
 */
#include "game/puzzles/BrokenBrick.h"

#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/PuzzleSound.h"

void BrokenBrick::Broken() {
  velList.insert(velList.end(), {{3.f, 12.f}, {-3.f, 12.f}, {3.f, 8.f}, {-3.f, 8.f}});
  const std::vector<engine::Ref<BrickPrice>> pieces = priceList;  // launching reparents them
  // Stops at the shorter list: one velocity from the template makes five in all, so a sixth piece
  // is not launched. An empty slot still uses up the velocity at its index.
  for (std::size_t i = 0; i < pieces.size() && i < velList.size(); ++i) {
    if (pieces[i]) pieces[i]->ShowPrice(velList[i]);
  }
  PuzzleSound::Play(SoundType::BrickBroken);
  transform()->SetParent(nullptr, true);
  if (engine::SceneManager::HasCurrent()) engine::SceneManager::Current().Destroy(gameObject());
}

void BrokenBrick::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BrokenBrick, engine::Behaviour>("BrokenBrick")
      .Field("priceList", &BrokenBrick::priceList)
      .Field("velList", &BrokenBrick::velList)
      .Method("Broken", &BrokenBrick::Broken);
}

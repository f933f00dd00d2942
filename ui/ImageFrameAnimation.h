#pragma once
// Flip-book on a UI image: Show() enables imageUI and shows spriteList[tempIndex],
// then the next frame every `rate` seconds (game time, through the Scheduler's
// delayed call "SpriteFrameAni"), wrapping to 0 after the last, until Hide().
// tempIndex survives Hide(), so a later Show() goes on with the next frame in turn.
// An empty spriteList shows nothing and schedules nothing (a warning names the object).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

class TypeRegistry;
class Image;
}  // namespace engine

class ImageFrameAnimation : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Image> imageUI;
  std::vector<std::shared_ptr<engine::Sprite>> spriteList;
  int tempIndex = 0;   // next frame to show
  float rate = 0.04f;  // seconds per frame

  void Show();
  void SpriteFrameAni();
  void Hide();
};

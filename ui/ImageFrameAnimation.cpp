/*
 * Plays the sprites as a chain of delayed calls: SpriteFrameAni draws one frame, advances
 * tempIndex and books its own next run with the scheduler. Show starts the chain and Hide cuts it,
 * with tempIndex carrying the position from one call to the next.
 */
#include "ui/ImageFrameAnimation.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Image.h"

void ImageFrameAnimation::Show() {
  if (engine::Image* image = imageUI.get()) image->set_enabled(true);
  SpriteFrameAni();
}

void ImageFrameAnimation::SpriteFrameAni() {
  if (spriteList.empty()) {
    engine::Log::Warning("ImageFrameAnimation on '{}': spriteList is empty, nothing to play",
                         gameObject() ? gameObject()->name() : std::string("?"));
    return;
  }
  // The index runs one past the end after the last frame and wraps here on the next call: with 3
  // sprites it goes 0, 1, 2, then 3 becomes 0. The check also covers a registered start value out
  // of range and a list that shrank between frames.
  if (tempIndex < 0 || tempIndex >= static_cast<int>(spriteList.size())) tempIndex = 0;
  if (engine::Image* image = imageUI.get())
    image->sprite = spriteList[static_cast<std::size_t>(tempIndex)];
  ++tempIndex;
  engine::Scheduler* scheduler = engine::Scheduler::Current();
  if (!scheduler) return;
  // One chain only: a Show() while playing restarts the wait instead of adding a chain.
  scheduler->CancelInvoke(this, "SpriteFrameAni");
  // The delayed call goes through a Ref, not a bare this, so it does nothing if the Ref is empty
  // by then.
  engine::Ref<ImageFrameAnimation> self(this);
  scheduler->Invoke(this, "SpriteFrameAni", rate, [self] {
    if (ImageFrameAnimation* anim = self.get()) anim->SpriteFrameAni();
  });
}

void ImageFrameAnimation::Hide() {
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
  if (engine::Image* image = imageUI.get()) image->set_enabled(false);
}

void ImageFrameAnimation::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ImageFrameAnimation, engine::Behaviour>("ImageFrameAnimation")
      .Field("imageUI", &ImageFrameAnimation::imageUI)
      .Field("spriteList", &ImageFrameAnimation::spriteList)
      .Field("tempIndex", &ImageFrameAnimation::tempIndex)
      .Field("rate", &ImageFrameAnimation::rate)
      .Method("Show", &ImageFrameAnimation::Show)
      .Method("SpriteFrameAni", &ImageFrameAnimation::SpriteFrameAni)
      .Method("Hide", &ImageFrameAnimation::Hide);
}

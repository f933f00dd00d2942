#pragma once
// A full-screen intro movie for start-up scenes: plays the clip videoUrl on the
// player (white behind it, filling the screen, a touch skips it) and loads
// mainScene when it returns.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class VideoPlayer;
}  // namespace engine

class SplashVideo : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string videoUrl = "Video/Intro";
  std::string mainScene = "Game";
  engine::Ref<engine::VideoPlayer> player;

  void Start() override;
};

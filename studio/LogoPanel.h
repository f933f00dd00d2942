#pragma once
// A still studio logo for start-up scenes without an intro: after logoDurTime
// seconds (unscaled) the scene NextScene replaces the current one.
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LogoPanel : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float logoDurTime = 2.f;
  std::string NextScene = "Game";

  void Start() override;
  void Update() override;
  void LoadGameScene();

 private:
  double dueAt_ = -1.0;
};

#pragma once
// An advertisement message that slides in: Init places the panel at fromPos and
// prepares a paused position tween from fromPos to toPos over tweenSeconds, which
// PlayTween starts. On a UI object the positions are its anchored position (x, y;
// canvas units), elsewhere its local position. The ad button does nothing yet.
#include <glm/glm.hpp>

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Button;
}  // namespace engine

class MessageAdsTweenUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 fromPos{0.f, 0.f, 0.f};
  glm::vec3 toPos{0.f, 0.f, 0.f};
  float tweenSeconds = 0.5f;
  engine::Ref<engine::Button> adsBtn;
  engine::TweenHandle tweenPosition;

  void Init() override;
  void BtnEvent() override;
  void PlayTween();
  // Where the panel is, in the space fromPos and toPos are given in.
  glm::vec3 Position();

 private:
  void PlaceAt(const glm::vec3& position);
};

#pragma once
// Tweens the colour of the UI element (Image or Text) on the own object; nothing
// happens when the object has none.
#include "engine/object/Color.h"
#include "ui/UITweener.h"

namespace engine {

class TypeRegistry;
class Graphic;
}  // namespace engine

class TweenColor : public UITweener {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();

 protected:
  void ApplyStart() override;
  engine::TweenHandle MakeTween() override;

 private:
  engine::Graphic* Target();
};

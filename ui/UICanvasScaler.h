#pragma once
// Picks the width-or-height match of the CanvasScaler on its object before the first
// frame: screens more elongated than ScreenMiddleRate (long side / short side) scale
// with their short side (match 1 in landscape, 0 in portrait); 16:9 (1.7777, just
// under the default 1.778) and squarer screens scale with their long side. A square
// canvas keeps the match it had. Sizes are those of the canvas rectangle.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class CanvasScaler;
class RectTransform;
}  // namespace engine

class UICanvasScaler : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::RectTransform> canvasRectTransform;
  float ScreenMiddleRate = 1.778f;

  void Start() override;

  float CanvasWidth() const;
  float CanvasHeight() const;
  void SetCanvasScaler();
};

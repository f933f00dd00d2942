/*
 * Chooses once, in Start, whether the canvas scales by its width or its height. Start finds the
 * two components, refreshes the canvas so its rectangle is current, lets SetCanvasScaler compare
 * the sides and refreshes again. A later change of screen shape needs another call of
 * SetCanvasScaler.
 */
#include "ui/UICanvasScaler.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"

void UICanvasScaler::Start() {
  canvasScaler.Reset(GetComponent<engine::CanvasScaler>());
  canvasRectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  // The canvas sizes itself late in a frame; read the current screen, not last frame's.
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (canvas) canvas->Refresh();
  SetCanvasScaler();
  // Takes up the new match now rather than at the canvas's own late sizing.
  if (canvas) canvas->Refresh();
}

float UICanvasScaler::CanvasWidth() const {
  engine::RectTransform* rect = canvasRectTransform.get();
  return rect ? rect->size().x : 0.f;
}

float UICanvasScaler::CanvasHeight() const {
  engine::RectTransform* rect = canvasRectTransform.get();
  return rect ? rect->size().y : 0.f;
}

void UICanvasScaler::SetCanvasScaler() {
  engine::CanvasScaler* scaler = canvasScaler.get();
  if (!scaler || !canvasRectTransform) {
    engine::Log::Warning(
        "UICanvasScaler on '{}': needs a CanvasScaler and a RectTransform on its object",
        gameObject() ? gameObject()->name() : std::string("?"));
    return;
  }
  const float width = CanvasWidth();
  const float height = CanvasHeight();
  // An unsized canvas keeps its match, and the divisions below never meet a zero.
  if (width <= 0.f || height <= 0.f) return;
  if (height > width) {
    // 1080 x 2400 gives 2.22, so match 0; 1200 x 1600 gives 1.33, so match 1.
    scaler->matchWidthOrHeight = (height / width >= ScreenMiddleRate) ? 0.f : 1.f;
  } else if (width > height) {
    scaler->matchWidthOrHeight = (width / height >= ScreenMiddleRate) ? 1.f : 0.f;
  }
}

void UICanvasScaler::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UICanvasScaler, engine::Behaviour>("UICanvasScaler")
      .Field("ScreenMiddleRate", &UICanvasScaler::ScreenMiddleRate)
      .Method("SetCanvasScaler", &UICanvasScaler::SetCanvasScaler);
}

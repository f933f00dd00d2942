#pragma once
// Base of every drawn UI element (Image, Text). `color` is the element's own colour;
// the tint is a second colour that Selectables fade for their states (normal,
// highlighted, pressed, disabled); both multiply at draw time, with the canvas-group
// alpha. raycastTarget=false lets the pointer pass through.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/RectTransform.h"

namespace engine {

class TypeRegistry;

class Canvas;
class Renderer;

class Graphic : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The outermost canvas above this element (the one that lays it out), or null.
  Canvas* canvas() const;

  // Draws in screen pixels; `groupAlpha` is the canvas-group alpha above it.
  virtual void DrawGraphic(Renderer& renderer, float groupAlpha) = 0;
  // Whether DrawGraphic paints the whole `screen` (pixels from the origin) opaquely.
  virtual bool CoversOpaquely(glm::vec2 screen, float groupAlpha) const { return false; }
  // Whether the pointer at `screenPoint` (pixels) hits this element: inside its rectangle.
  virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const;

  // Fades the tint to `target` over `duration` unscaled seconds (0: at once).
  void CrossFadeColor(Color target, float duration);
  Color tint() const { return tint_; }
  // The colour a draw uses: color * tint, alpha times the group alpha.
  Color DrawColor(float groupAlpha) const;

  void set_color(Color c) { color = c; }
  void Update() override;

 private:
  Color tint_ = Color::White();
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeDuration_ = 0.f;
  float fadeElapsed_ = 0.f;
};

}  // namespace engine

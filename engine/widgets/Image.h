#pragma once
// Draws a sprite (or, without one, a flat colour) over its RectTransform.
// preserveAspect (Simple and Filled) shrinks the drawn area to the sprite's aspect,
// keeping the pivot in place. Sliced borders show at their source-pixel size
// divided by (sprite pixelsPerUnit / canvas referencePixelsPerUnit), in canvas units.
#include <memory>

#include "engine/render/Parallelogram.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ImageType.h"

namespace engine {

class TypeRegistry;

class Image : public Graphic {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  float fillAmount = 1.f;  // 0..1, Filled only

  void DrawGraphic(Renderer& renderer, float groupAlpha) override;
  // A flat colour of full alpha over an upright rectangle holding the screen.
  bool CoversOpaquely(glm::vec2 screen, float groupAlpha) const override;
  // Resizes the rectangle to the sprite's size in canvas units.
  void SetNativeSize();
  // Canvas units per sprite source pixel.
  float UnitsPerSourcePixel() const;
  // The part of the rectangle drawn, in the RectTransform's local space.
  Rect DrawnLocalRect() const;

  void set_fillAmount(float amount);

 private:
  void DrawFilled(Renderer& renderer, const Parallelogram& where, Color color);
};

}  // namespace engine

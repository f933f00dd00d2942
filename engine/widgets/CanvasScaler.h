#pragma once
// Decides the scale factor of the Canvas on its object: screen pixels per canvas unit.
// With ScaleWithScreenSize and MatchWidthOrHeight the factor is
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight),
// so match 0 keeps the reference width on screen, 1 the reference height.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/widgets/CanvasScaleMode.h"

namespace engine {

class TypeRegistry;

class CanvasScaler : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.f;                        // ConstantPixelSize: pixels per unit
  glm::vec2 referenceResolution{1920.f, 1080.f};  // canvas units
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;        // 0..1
  float referencePixelsPerUnit = 100.f;  // sprite pixels per canvas unit at ppu 100

  // Pixels per canvas unit on a screen of `screenPixels`; 1 for a degenerate screen or reference.
  float ScaleFor(glm::vec2 screenPixels) const;
};

}  // namespace engine

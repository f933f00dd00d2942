/*
 * Computes how many screen pixels one canvas unit takes, either as a fixed factor or by comparing
 * the screen with the reference resolution.
 */
#include "engine/widgets/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screenPixels) const {
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize)
    return scaleFactor > 0.f ? scaleFactor : 1.f;
  // Zero or negative sizes would break the division and the logarithms below, so they fall back to
  // 1.
  if (screenPixels.x <= 0.f || screenPixels.y <= 0.f || referenceResolution.x <= 0.f ||
      referenceResolution.y <= 0.f) {
    return 1.f;
  }
  const glm::vec2 ratio = screenPixels / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at match
  // 0.5 give logs 1 and -1, midpoint 0, scale 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::RegisterType(TypeRegistry& registry) {
  registry.Register<CanvasScaler, Behaviour>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine

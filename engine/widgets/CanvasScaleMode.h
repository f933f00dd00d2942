#pragma once
namespace engine {

// How a CanvasScaler sizes its canvas. ConstantPixelSize: one canvas unit is
// scaleFactor pixels. ScaleWithScreenSize: the reference resolution is scaled to the screen.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How ScaleWithScreenSize fits a screen whose aspect differs from the reference.
// MatchWidthOrHeight blends the width and height scales logarithmically by
// matchWidthOrHeight (0 width, 1 height); Expand keeps the whole reference area on
// screen (smaller scale); Shrink fills the screen with it (larger scale).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

}  // namespace engine

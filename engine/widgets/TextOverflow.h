#pragma once
namespace engine {

// Wrap breaks lines at the rectangle's width; Overflow lets them run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate clips the text to the rectangle; Overflow lets it run past the bottom/top.
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace engine

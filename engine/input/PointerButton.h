#pragma once
// Which mouse button a pointer stands for. Touches always report Left.
namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

}  // namespace engine

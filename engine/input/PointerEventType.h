#pragma once
// The kinds of pointer notification (one per Component::OnPointer... virtual).
namespace engine {

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

}  // namespace engine

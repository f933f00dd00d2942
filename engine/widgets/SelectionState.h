#pragma once
namespace engine {

// The visual state of a Selectable, in priority order: Disabled beats Pressed beats
// Highlighted (pointer over it) beats Normal.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
// How a Selectable shows its state: ColorTint fades its target graphic's tint.
enum class SelectableTransition { None, ColorTint };

}  // namespace engine

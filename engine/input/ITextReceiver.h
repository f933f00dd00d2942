#pragma once
// Implemented by a component that edits text (an input field). While it holds the
// text focus (InputSystem::SetTextFocus), typed text and key presses go to it during
// BeginFrame, in the order they happened.
#include <string>

namespace engine {

class ITextReceiver {
 public:
  virtual ~ITextReceiver() = default;
  // Committed text, UTF-8 (one or more characters).
  virtual void OnTextInput(const std::string& text) {}
  // The input method's uncommitted composition, UTF-8; `cursor` and
  // `selectionLength` count characters within it. Empty text ends the composition.
  virtual void OnTextEditing(const std::string& composition, int cursor, int selectionLength) {}
  // A key went down (`repeat`: auto-repeat while held). Names as in KeyNames.
  virtual void OnKey(const std::string& keyName, bool repeat) {}
};

}  // namespace engine

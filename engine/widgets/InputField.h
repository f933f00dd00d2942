#pragma once
// A one-line text entry. A click focuses it (the input system's text focus then
// sends it typed text and keys); Return, KeypadEnter, Escape (which restores the
// text it had when focused), losing focus or being disabled end the edit and fire
// onEndEdit with the text. Every change of `text` fires onValueChanged.
//
// characterLimit (0: none) counts characters (UTF-8 code points), not bytes; typed
// text beyond the limit is cut. While an input method composes (SDL_TEXTEDITING),
// the composition shows at the caret but is not part of `text` and does not count;
// keys go to the input method then. Text shows through `textComponent` (drawn
// without markup); `placeholder` shows while the text and composition are empty.
#include <string>

#include "engine/hooks/StringEvent.h"
#include "engine/input/ITextReceiver.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace engine {

class TypeRegistry;

class InputField : public Selectable, public ITextReceiver {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::string text;
  int characterLimit = 0;
  bool readOnly = false;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  float caretBlinkRate = 0.85f;  // blinks per second; 0: steady
  Color caretColor = Color::FromBytes(50, 50, 50);
  float caretWidth = 1.f;  // canvas units
  StringEvent onValueChanged;
  StringEvent onEndEdit;

  // Sets the text (cut to the limit); the caret moves to the end.
  void set_text(const std::string& value);
  void ActivateInputField();
  void DeactivateInputField();
  bool isFocused() const { return focused_; }
  // Caret in characters from the start of the text.
  int caretPosition() const;
  void set_caretPosition(int characters);
  const std::string& composition() const { return composition_; }
  // The text as shown: the composition inserted at the caret.
  std::string displayedText() const;

  void OnTextInput(const std::string& typed) override;
  void OnTextEditing(const std::string& composition, int cursor, int selectionLength) override;
  void OnKey(const std::string& keyName, bool repeat) override;

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

  // Characters (code points) in a UTF-8 string.
  static int CharacterCount(const std::string& utf8);
  // Byte offset of the `characters`-th character (clamped to the end).
  static std::size_t ByteOffset(const std::string& utf8, int characters);

 private:
  void ChangeText(std::string value, std::size_t caretByte);
  void EndEdit(bool revert);
  void UpdateDisplay();
  bool CaretBlinkOn() const;

  bool focused_ = false;
  std::size_t caret_ = 0;  // bytes into text
  std::string composition_;
  int compositionCursor_ = 0;  // characters into the composition
  std::string originalText_;
  double focusTime_ = 0.0;
};

}  // namespace engine

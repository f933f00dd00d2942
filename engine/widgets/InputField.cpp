/*
 * Edits a UTF-8 string at a byte caret while focused, and shows the result through a Text and a
 * placeholder. Typing, deleting, set_text and reverting all go through ChangeText, which moves the
 * caret, stores the text and raises the change event. ActivateInputField and EndEdit open and
 * close an edit; they keep the focused flag, the shared FocusedField and the input system's text
 * focus in step. UpdateDisplay copies this state to the shown widgets in LateUpdate and once more
 * when an edit ends.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps over whole characters: in "aé", three bytes long, going back from 3 lands on 1, not inside
// the é.
std::size_t PreviousCharStart(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  std::size_t i = at - 1;
  while (i > 0 && IsContinuationByte(s[i])) --i;
  return i;
}

std::size_t NextCharStart(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  std::size_t i = at + 1;
  while (i < s.size() && IsContinuationByte(s[i])) ++i;
  return i;
}

// Lengths are compared too, so "Enter" does not match "KeypadEnter". The casts matter because
// std::tolower is undefined for negative values.
bool KeyIs(const std::string& name, const char* wanted) {
  return std::equal(name.begin(), name.end(), wanted,
                    wanted + std::char_traits<char>::length(wanted), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The only field that edits at a time (also mirrored as the input system's text focus).
Ref<InputField>& FocusedField() {
  static Ref<InputField> focused;
  return focused;
}

}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::size_t InputField::ByteOffset(const std::string& utf8, int characters) {
  std::size_t at = 0;
  // A count past the end stops at the size, and a negative one gives 0.
  for (int i = 0; i < characters && at < utf8.size(); ++i) at = NextCharStart(utf8, at);
  return at;
}

void InputField::set_text(const std::string& value) {
  std::string cut = value;
  // Cuts between characters: a limit of 2 keeps three bytes of "aéb".
  if (characterLimit > 0) cut.resize(ByteOffset(cut, characterLimit));
  ChangeText(cut, cut.size());
}

void InputField::ChangeText(std::string value, std::size_t caretByte) {
  // The caret moves even when the text stays equal, in which case no event fires. The event comes
  // last, so handlers see the new text and caret together.
  caret_ = std::min(caretByte, value.size());
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Invoke(text);
}

int InputField::caretPosition() const { return CharacterCount(text.substr(0, caret_)); }

void InputField::set_caretPosition(int characters) {
  caret_ = ByteOffset(text, std::max(0, characters));
}

std::string InputField::displayedText() const {
  std::string shown = text;
  // `text` is a public field and may have been shortened directly, so the caret is clamped before
  // inserting.
  shown.insert(std::min(caret_, shown.size()), composition_);
  return shown;
}

void InputField::ActivateInputField() {
  // A second click on a focused field stops here, which keeps originalText_ from being overwritten
  // halfway through an edit.
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  // The previous field finishes first, so its onEndEdit fires before this one takes the focus.
  if (InputField* other = FocusedField().get(); other && other != this)
    other->DeactivateInputField();
  FocusedField() = this;
  focused_ = true;
  originalText_ = text;
  caret_ = text.size();
  composition_.clear();
  focusTime_ = Time::unscaledTime();
  if (InputSystem* input = InputSystem::Find()) input->SetTextFocus(this);
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool revert) {
  // Makes ending idempotent. The flag drops before any outside call, so a nested call from the
  // input system or a handler returns here and onEndEdit fires once per edit.
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  if (FocusedField().get() == this) FocusedField() = nullptr;
  if (InputSystem* input = InputSystem::Find()) input->ClearTextFocus(this);
  // Reverting comes before the display update and onEndEdit, so both see the restored text;
  // onValueChanged fires too if it differs.
  if (revert) ChangeText(originalText_, originalText_.size());
  UpdateDisplay();
  onEndEdit.Invoke(text);
}

void InputField::OnTextInput(const std::string& typed) {
  if (!focused_ || readOnly) return;
  // Committed text takes the place of the composition that led to it.
  composition_.clear();
  std::string insert = typed;
  std::erase_if(insert, [](char c) { return c == '\n' || c == '\r'; });
  if (characterLimit > 0) {
    // With a limit of 5 and three characters present, typing "abcd" inserts "ab". The max covers a
    // text already over the limit.
    int room = std::max(0, characterLimit - CharacterCount(text));
    insert.resize(ByteOffset(insert, room));
  }
  if (insert.empty()) return;
  std::string next = text;
  next.insert(caret_, insert);
  ChangeText(std::move(next), caret_ + insert.size());
}

void InputField::OnTextEditing(const std::string& composition, int cursor, int) {
  if (!focused_ || readOnly) return;
  composition_ = composition;
  // The cursor counts characters; clamping keeps it usable when it is negative or past the end.
  compositionCursor_ = std::clamp(cursor, 0, CharacterCount(composition));
}

void InputField::OnKey(const std::string& keyName, bool) {
  if (!focused_ || !composition_.empty()) return;  // the input method owns keys while composing
  if (KeyIs(keyName, "Return") || KeyIs(keyName, "KeypadEnter") || KeyIs(keyName, "Enter"))
    return EndEdit(false);
  if (KeyIs(keyName, "Escape")) return EndEdit(true);
  // Caret keys are handled before the readOnly test, so a read-only field can still be navigated.
  if (KeyIs(keyName, "Left"))
    caret_ = PreviousCharStart(text, caret_);
  else if (KeyIs(keyName, "Right"))
    caret_ = NextCharStart(text, caret_);
  else if (KeyIs(keyName, "Home"))
    caret_ = 0;
  else if (KeyIs(keyName, "End"))
    caret_ = text.size();
  else if (readOnly)
    return;
  else if (KeyIs(keyName, "Backspace") && caret_ > 0) {
    // Removes every byte of the character before the caret and leaves the caret where it began.
    std::size_t from = PreviousCharStart(text, caret_);
    ChangeText(text.substr(0, from) + text.substr(caret_), from);
  } else if (KeyIs(keyName, "Delete") && caret_ < text.size()) {
    // The caret stays put, since the following text closes up to it.
    ChangeText(text.substr(0, caret_) + text.substr(NextCharStart(text, caret_)), caret_);
  }
  focusTime_ = Time::unscaledTime();  // the caret shows right after a key
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  ActivateInputField();
}

void InputField::OnDisable() {
  // Ends the edit first, so a disabled field does not hold on to the text focus.
  EndEdit(false);
  Selectable::OnDisable();
}

void InputField::LateUpdate() { UpdateDisplay(); }

bool InputField::CaretBlinkOn() const {
  if (caretBlinkRate <= 0.f) return true;
  // At 0.5 blinks per second the period is 2 seconds, and the caret shows for the first second
  // after focusTime_. Resetting that time therefore restarts the visible half.
  double period = 1.0 / caretBlinkRate;
  return std::fmod(Time::unscaledTime() - focusTime_, period) < period * 0.5;
}

void InputField::UpdateDisplay() {
  if (Text* shown = textComponent.get()) {
    // With markup off, typed tags show as they are.
    shown->richText = false;
    shown->text = displayedText();
    shown->caretColor = caretColor;
    shown->caretWidth = caretWidth;
    shown->caretIndex = -1;
    if (focused_ && CaretBlinkOn()) {
      // A byte index into the displayed text: caret_ 3 with composition "éa" and its cursor after
      // one character gives 3 + 2 = 5.
      shown->caretIndex = static_cast<int>(caret_ + ByteOffset(composition_, compositionCursor_));
    }
  }
  if (Graphic* hint = placeholder.get()) hint->set_enabled(text.empty() && composition_.empty());
}

void InputField::RegisterType(TypeRegistry& registry) {
  registry.Register<InputField, Selectable>("InputField")
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("readOnly", &InputField::readOnly)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("caretColor", &InputField::caretColor)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("set_text", &InputField::set_text)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine

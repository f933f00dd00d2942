/*
 * Drives an InputField through the handlers that receive clicks, keys, typed text and input method
 * compositions, and checks its text, focus and events. The fixture clicks the field once, so each
 * test starts inside an edit of an empty text. The listeners record the text of each finished edit
 * in ended and count value changes in changes.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/PointerEventData.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

using namespace engine;
using engine::test::UiTestScene;

namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    GameObject* g = ui.AddImage("Field", ui.root())->gameObject();
    field = g->AddComponent<InputField>();
    field->textComponent = ui.Add("Text", g->transform())->AddComponent<Text>();
    field->placeholder = ui.Add("Hint", g->transform())->AddComponent<Text>();
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    field->onValueChanged.AddListener([this](const std::string&) { ++changes; });
    PointerEventData click;
    field->OnPointerClick(click);
  }

  // Before the scene: tearing the scene down ends the edit, which still reports here.
  std::vector<std::string> ended;
  int changes = 0;
  UiTestScene ui;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  ASSERT_TRUE(field->isFocused());
  field->OnTextInput("ab");
  // Each of these characters takes three bytes in UTF-8, so the result holds 4 characters in 8
  // bytes; a limit on bytes would have cut it earlier.
  field->OnTextInput("中文字");  // two more fit, the third is cut
  EXPECT_EQ(field->text, "ab中文");
  field->OnTextInput("x");
  EXPECT_EQ(field->text, "ab中文");
  field->OnKey("Backspace", false);
  EXPECT_EQ(field->text, "ab中");
  // The caret counts characters as well: 3, although the text is 5 bytes long.
  EXPECT_EQ(field->caretPosition(), 3);
  field->set_text("toolong");
  EXPECT_EQ(field->text, "tool");
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretButIsNotText) {
  field->OnTextInput("ac");
  // Puts the caret between the two letters, so that the composition must appear in the middle.
  field->OnKey("Left", false);
  field->OnTextEditing("zh", 2, 0);
  EXPECT_EQ(field->text, "ac");
  EXPECT_EQ(field->displayedText(), "azhc");
  field->OnKey("Backspace", false);  // goes to the input method while composing
  EXPECT_EQ(field->text, "ac");
  // Committed text goes in at the caret and replaces the composition.
  field->OnTextInput("中");
  EXPECT_EQ(field->text, "a中c");
  EXPECT_TRUE(field->composition().empty());
  ui.engine.Step(1.f / 30);
  EXPECT_EQ(field->textComponent->text, "a中c");
  EXPECT_FALSE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnceWithTheText) {
  field->OnTextInput("name");
  field->OnKey("Return", false);
  EXPECT_FALSE(field->isFocused());
  // The edit is over, so neither this key nor the text after it adds an entry to ended or a
  // change.
  field->OnKey("Return", false);
  field->OnTextInput("ignored");
  EXPECT_EQ(ended, (std::vector<std::string>{"name"}));
  EXPECT_EQ(field->text, "name");
  // Four letters arrived in one call and count as one change.
  EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, EscapeRestoresTheTextFromBeforeTheEdit) {
  field->OnTextInput("first");
  // Ends the first edit and keeps its text; the click below opens a new edit, for which "first" is
  // the text to restore.
  field->DeactivateInputField();
  PointerEventData click;
  field->OnPointerClick(click);
  field->OnTextInput(" second");
  field->OnKey("Escape", false);
  EXPECT_EQ(field->text, "first");
  // Escape also reports an end, with the restored text.
  EXPECT_EQ(ended, (std::vector<std::string>{"first", "first"}));
}

TEST_F(InputFieldTest, FocusMovesAndDisablingEndsTheEdit) {
  GameObject* g = ui.AddImage("Other", ui.root())->gameObject();
  auto* other = g->AddComponent<InputField>();
  field->OnTextInput("a");
  // Only one field holds the focus, so activating another ends this field's edit and reports it.
  other->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(other->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
  other->set_interactable(false);
  // Drops the focus first, so that the next call shows activation being refused while the field is
  // not interactable.
  other->DeactivateInputField();
  other->ActivateInputField();
  EXPECT_FALSE(other->isFocused());
  field->ActivateInputField();
  field->set_enabled(false);
  EXPECT_FALSE(field->isFocused());
  // Only the fixture's field has a listener: one entry came from losing the focus, the other from
  // being disabled.
  EXPECT_EQ(ended.size(), 2u);
}

}  // namespace

/*
 * Shows this install's progress and settings as a code and applies a code typed by the player in
 * two steps. OnApply decodes and compares, AskFor holds the result in pending_ and words the
 * question, and OnConfirm writes it through TransferSettings and the progress callbacks. A set
 * pending_ means a question is open; cancelling, retyping, hiding or reopening drops it. The
 * callbacks are shared by all panels, and each is tested before use because the controller may
 * have withdrawn it.
 */
#include "game/screens/TransferPanel.h"

#include <algorithm>

#include "core/Localization.h"
#include "core/TransferCode.h"
#include "core/TransferSettings.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

namespace {

template <typename... Args>
std::string Localized(const std::string& key, const Args&... args) {
  Localization* localization = Localization::Instance();
  if (!localization) return key;
  // A text without arguments is fetched as it stands and does not go through formatting. Without a
  // Localization the key itself is shown.
  if constexpr (sizeof...(Args) == 0) {
    return localization->GetString(key);
  } else {
    return localization->GetFormatString(key, args...);
  }
}

const char* ProblemKey(TransferCode::Problem problem) {
  switch (problem) {
    case TransferCode::Problem::Check:
      return "transfer_bad_check";
    case TransferCode::Problem::Unsupported:
      return "transfer_unsupported";
    default:
      return "transfer_bad_form";
  }
}

void SetActive(engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

int LevelCount(const TransferPanel::Progress& p) { return p.levelCount ? p.levelCount() : 0; }

}  // namespace

// A function-local static, built on first use, so SetProgress works before any panel exists.
TransferPanel::Progress& TransferPanel::progress() {
  static Progress current;
  return current;
}

void TransferPanel::SetProgress(Progress p) { progress() = std::move(p); }

TransferState TransferPanel::Current() {
  TransferState state;
  TransferSettings::Read(state);
  // Without the callback the level stays as TransferState and the settings left it. The clamp
  // keeps it within what a code may carry: a level of 0 becomes 1.
  if (progress().level)
    state.level = std::clamp<std::int32_t>(progress().level(), 1, TransferCode::kMaxLevel);
  return state;
}

void TransferPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  engine::Ref<TransferPanel> self(this);
  Bind(applyBtn, &TransferPanel::OnApply);
  Bind(confirmBtn, &TransferPanel::OnConfirm);
  Bind(cancelBtn, &TransferPanel::OnCancel);
  if (engine::InputField* field = input.get()) {
    // A code held for confirmation is the one typed: typing again drops it.
    field->onValueChanged.AddListener([self](const std::string&) {
      TransferPanel* panel = self.get();
      // Clearing the field from code may also raise this event, so the asking() test keeps it from
      // reporting a cancellation when no question is open.
      if (panel && panel->asking()) panel->OnCancel();
    });
  }
}

void TransferPanel::Show() {
  // Dropped before the field is cleared; otherwise the listener from BtnEvent could take the
  // clearing for new typing and cancel the old question.
  pending_.reset();
  if (engine::InputField* field = input.get()) field->set_text("");
  SetAsking(false);
  SetMessage("");
  RefreshCode();
  BasePanelUI::Show();
  // Keys go to the field at once, so the keyboard alone can enter a code.
  if (engine::InputField* field = input.get()) field->ActivateInputField();
}

void TransferPanel::Hide() {
  pending_.reset();
  SetAsking(false);
  BasePanelUI::Hide();
}

void TransferPanel::OnLanguageChange() {
  // An open question contains level numbers, so it is composed again from the held state; a plain
  // message is looked up again by its key.
  if (pending_) {
    AskFor(*pending_);
  } else {
    SetMessage(messageKey_);
  }
}

void TransferPanel::RefreshCode() {
  engine::Text* text = codeText.get();
  if (!text) return;
  // A state that cannot be encoded leaves the code line empty.
  text->text = TransferCode::Encode(Current()).value_or("");
}

void TransferPanel::OnApply() {
  engine::InputField* field = input.get();
  if (field && field->isFocused()) field->DeactivateInputField();
  const std::string typed = field ? field->text : "";
  TransferCode::Problem problem = TransferCode::Problem::None;
  const std::optional<TransferState> state =
      TransferCode::Decode(typed, LevelCount(progress()), problem);
  if (!state) {
    // A refused code also drops one held from an earlier press, so the confirm button cannot apply
    // something other than what was typed last.
    pending_.reset();
    SetAsking(false);
    SetMessage(ProblemKey(problem));
    return;
  }
  // Compares settings as well as level, so a code with the same level but other settings still
  // goes on to the question.
  if (*state == Current()) {
    SetMessage("transfer_same");
    return;
  }
  AskFor(*state);
}

void TransferPanel::AskFor(const TransferState& state) {
  // OnLanguageChange passes *pending_ itself, so state may refer to this very object; resetting
  // pending_ first would leave it dangling.
  pending_ = state;
  // With 40 levels, finished is 41. From 20, a code for 12 asks about going back from 20 to 12;
  // from 41 the same code uses the wording for a finished game. From 12, a code for 41 asks about
  // the finished game, and a code for 12 with other settings gets the ordinary question.
  const int finished = LevelCount(progress()) + 1;
  const std::int32_t now = Current().level;
  std::string question;
  std::string confirm;
  if (state.level < now) {
    question = now >= finished ? Localized("transfer_ask_back_done", state.level)
                               : Localized("transfer_ask_back", state.level, now);
    confirm = Localized("transfer_back_confirm", state.level);
  } else {
    question = state.level >= finished ? Localized("transfer_ask_done")
                                       : Localized("transfer_ask", state.level);
    confirm = Localized("transfer_confirm");
  }
  // The question cannot be redone from a key alone, so the key is emptied and pending_ serves as
  // its source.
  messageKey_.clear();
  if (engine::Text* text = messageText.get()) text->text = question;
  SetAsking(true, confirm);
}

void TransferPanel::OnConfirm() {
  if (!pending_) return;
  // Copied before the reset, which destroys the held value. Emptying pending_ this early also
  // keeps the clearing of the field below from counting as a cancellation.
  const TransferState state = *pending_;
  pending_.reset();
  SetAsking(false);
  // Read before anything is written, as it decides both whether to store and whether lowering is
  // allowed: 20 to 12 calls set(12, true), 12 to 20 calls set(20, false), and an equal level
  // changes the settings alone.
  const std::int32_t levelBefore = Current().level;
  TransferSettings::Apply(state);
  if (state.level != levelBefore && progress().set)
    progress().set(state.level, state.level < levelBefore);
  // Comes after both writes, so the code on screen describes the new state.
  RefreshCode();
  if (engine::InputField* field = input.get()) field->set_text("");
  SetMessage("transfer_done");
}

void TransferPanel::OnCancel() {
  if (!pending_) return;
  pending_.reset();
  SetAsking(false);
  SetMessage("transfer_cancelled");
}

void TransferPanel::SetMessage(const std::string& key) {
  // OnLanguageChange passes messageKey_ itself; assigning a string to itself leaves it unchanged.
  messageKey_ = key;
  if (engine::Text* text = messageText.get()) text->text = key.empty() ? "" : Localized(key);
}

void TransferPanel::SetAsking(bool on, const std::string& confirmCaption) {
  // The apply button stays where it was: a second press of the key that asked does
  // not confirm; the player moves to the confirmation.
  SetActive(confirmBtn, on);
  SetActive(cancelBtn, on);
  if (!on) return;
  if (engine::Button* b = confirmBtn.get()) {
    if (auto* label = b->gameObject()->GetComponentInChildren<engine::Text>(true))
      label->text = confirmCaption;
  }
}

void TransferPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TransferPanel, BasePanelUI>("TransferPanel")
      .Field("codeText", &TransferPanel::codeText)
      .Field("input", &TransferPanel::input)
      .Field("applyBtn", &TransferPanel::applyBtn)
      .Field("confirmBtn", &TransferPanel::confirmBtn)
      .Field("cancelBtn", &TransferPanel::cancelBtn)
      .Field("messageText", &TransferPanel::messageText)
      .Method("Show", static_cast<void (TransferPanel::*)()>(&TransferPanel::Show))
      .Method("Hide", &TransferPanel::Hide)
      .Method("OnApply", &TransferPanel::OnApply)
      .Method("OnConfirm", &TransferPanel::OnConfirm)
      .Method("OnCancel", &TransferPanel::OnCancel);
}

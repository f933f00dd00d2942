#pragma once
// Progress transfer, opened from the info screen. It shows this install's transfer
// code (the progress and the player's settings, core/TransferCode.h) and takes a code
// typed in from another install. A code is applied only after the player confirms
// what it holds; a code that would lower the progress says so and needs its own
// "go back" confirmation. A malformed, mistyped or altered code is refused with a
// message that says why, and nothing changes.
//
// The panel does not reach the game controller: the controller hands it the
// progress through SetProgress while it lives.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/TransferState.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
class Button;
class InputField;
class Text;
}  // namespace engine

class TransferPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  struct Progress {
    std::function<std::int32_t()> level;  // the highest unlocked level
    // Stores `level`; mayLower lets it go below the stored progress (the player confirmed).
    std::function<void(std::int32_t level, bool mayLower)> set;
    std::function<int()> levelCount;  // levels of the game; level count + 1 is the finished game
  };
  // The controller's progress; an empty Progress when it goes.
  static void SetProgress(Progress progress);

  engine::Ref<engine::Text> codeText;
  engine::Ref<engine::InputField> input;
  engine::Ref<engine::Button> applyBtn;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::Text> messageText;

  using BasePanelUI::Show;
  void BtnEvent() override;
  void Show() override;
  void Hide() override;
  void OnLanguageChange() override;

  // The typed code: refused with a message, or held for confirmation.
  void OnApply();
  void OnConfirm();
  void OnCancel();
  bool asking() const { return pending_.has_value(); }
  // This install's state now, as a code would carry it.
  static TransferState Current();

 private:
  void RefreshCode();
  void AskFor(const TransferState& state);
  void SetMessage(const std::string& text);
  void SetAsking(bool on, const std::string& confirmCaption = "");
  static Progress& progress();

  std::optional<TransferState> pending_;
  std::string messageKey_;  // what the message shows, so a language change can redo it
};

#pragma once
// The desktop TapTap stand-in's sign-in dialog: an account name and OK, or cancel.
// OK with an empty (blank) name keeps the dialog open with a hint. Made on first
// need from UI/TapSignInPanel (its own canvas, above the game's dialogs).
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
class Button;
class InputField;
class Text;
}  // namespace engine

class SimTapSignInPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kTemplate = "UI/TapSignInPanel";

  // Signed in with a name, or cancelled (empty name).
  using DoneCallback = std::function<void(bool signedIn, const std::string& name)>;

  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> okText;
  engine::Ref<engine::Text> cancelText;
  engine::Ref<engine::Text> placeholderText;

  // The panel in the scene, or made from kTemplate (null when it cannot be made).
  static SimTapSignInPanel* FindOrCreate();

  void BtnEvent() override;
  using BasePanelUI::Show;
  void Show(DoneCallback done);
  void Confirm();
  void Cancel();
  void OnLanguageChange() override { SetCaptions(false); }

 private:
  void SetCaptions(bool askAgain);
  DoneCallback done_;
};

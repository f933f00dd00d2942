#pragma once
// The one message box: a text with an OK button and, for two-button boxes, a cancel
// button. A button hides the box, then runs its callback (a box that callback opens
// stays open). A second show before the first box is answered replaces text and
// callbacks; an empty caption keeps the caption of the previous box. Alone, the OK
// button stands centred; beside the cancel button, mirrored to it.
#include <string>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine

class MessageBoxUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Text> contentText;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> okText;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Text> cancelText;
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;

  void BtnEvent() override;
  void OnRealse() override;

  void ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack,
                         const std::string& okCaption);
  void ShowMessageTwoBtn(const std::string& content, const std::string& okCaption,
                         const std::string& cancelCaption, BtnEventCallBack okCallBack,
                         BtnEventCallBack cancelCallBack);
  void OnOKBtnClick();
  void OnCancelBtnClick();

 private:
  void PlaceOkButton();
};

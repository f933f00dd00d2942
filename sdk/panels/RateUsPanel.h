#pragma once
// Asks for a rating: the rate button opens the current title's store page for the
// channel (Main.OpenCurGameOnMarket(false)).
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Button;
class Text;
}  // namespace engine

class RateUsPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Text> contentText;

  void BtnEvent() override;
  // Sets the request text and shows the panel.
  void Show() override;
  using BasePanelUI::Show;
};

/*
 * Connects the rate button to the store page and fills in the request text from GameText whenever
 * the panel is shown.
 */
#include "sdk/panels/RateUsPanel.h"

#include "core/GameText.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "studio/Bootstrap.h"

void RateUsPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (engine::Button* b = rateButton.get()) {
    b->onClick.AddListener([] {
      if (Bootstrap* main = Bootstrap::Current()) main->OpenCurGameOnMarket(false);
    });
  }
}

// The text is fetched again on each call and set before the base shows the panel.
void RateUsPanel::Show() {
  if (engine::Text* text = contentText.get()) text->text = GameText::Get("rate_content");
  BasePanelUI::Show();
}

void RateUsPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<RateUsPanel, BasePanelUI>("RateUsPanel")
      .Field("rateButton", &RateUsPanel::rateButton)
      .Field("contentText", &RateUsPanel::contentText);
}

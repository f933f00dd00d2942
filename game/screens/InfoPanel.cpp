/*
 * Runs the info screen's buttons, captions and frame height. BtnEvent binds the clicks and hides
 * buttons that have nothing to open on the current channel; Show decides the gift button again
 * each time, since it also depends on the consent state. Both end their visibility changes with
 * FitFrameToButtons, which counts the active buttons, so the frame fits only if it is called last.
 * Clicks on the document buttons look their address up again through StudioUrls, while the sound
 * button works on the state kept by SoundSwitch.
 */
#include "game/screens/InfoPanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/Localization.h"
#include "core/Util.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/screens/ScreenChannel.h"
#include "game/screens/SoundSwitch.h"
#include "sdk/FreeHints.h"
#include "sdk/ServiceConsent.h"
#include "sdk/panels/GiftCodeUI.h"
#include "studio/Bootstrap.h"
#include "studio/StudioUrls.h"
#include "ui/Dialogs.h"

namespace {

void SetActive(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void SetLocalText(const engine::Ref<engine::Text>& text, const char* key) {
  // The caption now on the label is passed along as the fallback for the key, so the scene's own
  // text serves as the default.
  if (engine::Text* t = text.get()) t->text = Localization::Text(key, t->text);
}

// Documents and the group page: the settings' urls, else the studio's defaults.
void OpenAddress(const std::string& key) {
  // Read at click time, whereas BtnEvent checks the address only while wiring. An address that is
  // empty by now ends in a warning instead of an OpenURL call with an empty string.
  const std::string url = StudioUrls::Get(key);
  if (url.empty()) {
    engine::Log::Warning("InfoPanel: the address '{}' is empty in the settings' urls", key);
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace

void InfoPanel::Init() { BasePanelUI::Init(); }

void InfoPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  const EChannelType channel = ScreenChannel::Current();
  const bool google = channel == EChannelType::GooglePlay;
  const bool googleDocs = google || channel == EChannelType::TapIO;

  // A button whose address is empty on this channel would do nothing: hidden.
  SetActive(buttonQQ, !google && !StudioUrls::Get(kUrlQQGroup).empty());
  Bind(buttonQQ, &InfoPanel::OnQQClick);
  Bind(buttonSound, &InfoPanel::OnSoundClick);
  // This button and yinSiButton are only ever switched off here, never on, so one that the scene
  // keeps inactive stays so. buttonQQ and yongHuButton are set both ways.
  if (google || Util::MoreGameUrl().empty()) SetActive(buttonMore, false);
  if (engine::Button* more = buttonMore.get()) more->onClick.AddListener([] { Util::MoreGame(); });
  SetActive(buttonRate, false);
  Bind(buttonRate, &InfoPanel::OnRateClick);
  if (StudioUrls::Get(PrivacyUrlKey(channel)).empty()) SetActive(yinSiButton, false);
  Bind(yinSiButton, &InfoPanel::OnPrivacyClick);
  SetActive(yongHuButton, !googleDocs && !StudioUrls::Get(StudioUrls::kUserAgreement).empty());
  Bind(yongHuButton, &InfoPanel::OnUserAgreementClick);
  Bind(buttonGift, &InfoPanel::OnGiftCodeClick);
  // Has to follow the SetActive calls above, because the fit counts the buttons that are active at
  // this moment.
  FitFrameToButtons();
}

bool InfoPanel::OffersGiftCodes(EChannelType channel) {
  return channel == EChannelType::TapTap || channel == EChannelType::HYKB;
}

void InfoPanel::OnGiftCodeClick() {
  // The panel is looked up on each click and not kept, so there is no stored pointer to go stale;
  // without a current scene the lookup is skipped and the click ends in the error below.
  GiftCodeUI* panel = engine::SceneManager::HasCurrent()
                          ? engine::SceneManager::Current().FindObjectOfType<GiftCodeUI>(true)
                          : nullptr;
  if (!panel) {
    engine::Log::Error("InfoPanel: no gift-code panel in the scene");
    return;
  }
  // The callback captures nothing from this panel, so it can run whenever the gift arrives,
  // whatever has become of the info screen. Redeem returns the text that the tip shows.
  panel->Show(
      [](const GCResponseData& gift) { Dialogs::Get().ShowFlyTip(FreeHints::Redeem(gift), 2.f); });
}

// Finds its way from the sound button: its parent carries the grid, and the grid's parent is the
// frame. If a link is missing or not a RectTransform, the frame keeps its size. Moving buttonSound
// out of the grid would therefore stop the fitting.
void InfoPanel::FitFrameToButtons() {
  engine::Button* sound = buttonSound.get();
  engine::Transform* buttons = sound ? sound->transform()->parent() : nullptr;
  auto* grid = buttons ? buttons->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  auto* frame = grid ? dynamic_cast<engine::RectTransform*>(buttons->parent()) : nullptr;
  auto* gridRect = grid ? dynamic_cast<engine::RectTransform*>(buttons) : nullptr;
  if (!frame || !gridRect) return;
  int shown = 0;
  for (std::size_t i = 0; i < buttons->childCount(); ++i) {
    // activeSelf reads the button's own switch, so the count is also right while the panel around
    // it is still hidden, as it can be when Show calls this before the base's Show.
    if (buttons->GetChild(i)->gameObject()->activeSelf()) ++shown;
  }
  // With no button shown the grid is still asked about one cell, not zero.
  const int rows = grid->GridSize(std::max(shown, 1)).y;
  // Negated because a grid below its anchor has a negative y: -100 means 100 units of frame above
  // the first row.
  const float gridTop = -gridRect->anchoredPosition().y;
  glm::vec2 size = frame->sizeDelta();
  // N rows have N - 1 gaps between them. With gridTop 100, 3 rows, cell height 80, spacing 20 and
  // margin 60 the height is 100 + 240 + 40 + 60 = 440. The width is left as it was.
  size.y = gridTop + static_cast<float>(rows) * grid->cellSize.y +
           static_cast<float>(rows - 1) * grid->spacing.y + frameBottomMargin;
  frame->SetSizeDelta(size);
}

void InfoPanel::Show() {
  // Gift codes go to the store: not after the player refused the outside services,
  // nor in a run that started without network.
  SetActive(buttonGift,
            OffersGiftCodes(ScreenChannel::Current()) && !ServiceConsent::OffForTheRun());
  FitFrameToButtons();
  BasePanelUI::Show();
  // The pause screen switches the same SoundSwitch, so the picture may be out of date since the
  // last show.
  UpdateSoundBtnImage();
  UpdateText();
}

void InfoPanel::UpdateText() {
  SetLocalText(titleText, "button_info");
  SetLocalText(yinsiText, "button_yinsi");
  SetLocalText(yonghuText, "button_yonghu");
}

void InfoPanel::UpdateSoundBtnImage() {
  SoundSwitch::ShowState(soundImage, soundOpenSprite, soundCloseSprite);
}

void InfoPanel::OnSoundClick() {
  // Toggle first: the picture is drawn from the switch's new state, not from anything kept in this
  // panel.
  SoundSwitch::Toggle();
  UpdateSoundBtnImage();
}

void InfoPanel::OnQQClick() { OpenAddress(kUrlQQGroup); }

void InfoPanel::OnRateClick() {
  if (Bootstrap* main = Bootstrap::Current()) main->OpenCurGameOnMarket(false);
}

// Uses the same key function as the visibility check in BtnEvent, so the address tested there and
// the one opened here cannot drift apart.
void InfoPanel::OnPrivacyClick() { OpenAddress(PrivacyUrlKey(ScreenChannel::Current())); }

void InfoPanel::OnUserAgreementClick() { OpenAddress(StudioUrls::kUserAgreement); }

const char* InfoPanel::PrivacyUrlKey(EChannelType channel) {
  const bool googleDocs = channel == EChannelType::GooglePlay || channel == EChannelType::TapIO;
  return googleDocs ? StudioUrls::kPrivacyGoogle : StudioUrls::kPrivacy;
}

void InfoPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<InfoPanel, BasePanelUI>("InfoPanel")
      .Field("buttonSound", &InfoPanel::buttonSound)
      .Field("soundImage", &InfoPanel::soundImage)
      .Field("soundOpenSprite", &InfoPanel::soundOpenSprite)
      .Field("soundCloseSprite", &InfoPanel::soundCloseSprite)
      .Field("buttonMore", &InfoPanel::buttonMore)
      .Field("buttonRate", &InfoPanel::buttonRate)
      .Field("buttonQQ", &InfoPanel::buttonQQ)
      .Field("buttonLanguage", &InfoPanel::buttonLanguage)
      .Field("languageText", &InfoPanel::languageText)
      .Field("yongHuButton", &InfoPanel::yongHuButton)
      .Field("yinSiButton", &InfoPanel::yinSiButton)
      .Field("titleText", &InfoPanel::titleText)
      .Field("yinsiText", &InfoPanel::yinsiText)
      .Field("yonghuText", &InfoPanel::yonghuText)
      .Field("frameBottomMargin", &InfoPanel::frameBottomMargin)
      .Field("buttonGift", &InfoPanel::buttonGift)
      .Method("UpdateText", &InfoPanel::UpdateText)
      .Method("UpdateSoundBtnImage", &InfoPanel::UpdateSoundBtnImage)
      .Method("OnSoundClick", &InfoPanel::OnSoundClick)
      .Method("OnGiftCodeClick", &InfoPanel::OnGiftCodeClick);
}

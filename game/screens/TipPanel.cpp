/*
 * Runs the hint screen as a two-state view switched by isGetTip. Both ways of showing a hint end
 * in ShowTip, which sets the visible parts from that flag, stores the text, lays out the offer
 * buttons and opens the screen. The free hint, the reward callback and the development shortcut
 * all meet in Unlock, which raises the flag and runs ShowTip again. tipLevel_ remembers which
 * level the text came from, so a language change can fetch it anew.
 */
#include "game/screens/TipPanel.h"

#include "core/Localization.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/GameFlow.h"
#include "sdk/FreeHints.h"
#include "sdk/SDKManagerV2.h"

namespace {

// The video button's place: centred alone, beside the free-hint button otherwise.
constexpr float kAdsWidth = 520.f;
// With a centred pivot, a button 500 wide at x 265 spans 15 to 515, which keeps it clear of
// everything left of the middle.
constexpr float kOfferButtonWidth = 500.f;
constexpr float kAdsOfferX = 265.f;

std::string Localized(const char* key) { return Localization::Text(key, key); }

template <typename C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (C* c = component.get()) c->gameObject()->SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* g = object.get()) g->SetActive(active);
}

}  // namespace

void TipPanel::Init() { BasePanelUI::Init(); }

void TipPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  Bind(btnClose, &TipPanel::OnCloseClick);
  Bind(buttonSkip, &TipPanel::OnSkipClick);
  Bind(btnAds, &TipPanel::OnAdsClick);
  Bind(btnFreeHint, &TipPanel::OnFreeHintClick);
}

void TipPanel::Show(const std::string& tipStr) {
  // Cleared so that OnLanguageChange leaves this text alone instead of replacing it with the hint
  // of a level shown earlier.
  tipLevel_.clear();
  ShowTip(tipStr);
}

void TipPanel::ShowLevelTip(const std::string& templateName) {
  tipLevel_ = templateName;
  ShowTip(GameFlow::LevelTip(templateName));
}

void TipPanel::OnLanguageChange() {
  UpdateText();
  if (tipLevel_.empty()) return;
  tip = GameFlow::LevelTip(tipLevel_);
  // Written even while the hint is locked and its text object inactive, because Unlock later takes
  // the hint from this widget.
  if (engine::Text* text = tipText.get()) text->text = tip;
}

void TipPanel::ShowTip(const std::string& tipStr) {
  SetActive(btnAds, !isGetTip);
  SetActive(buttonSkip, isGetTip);
  SetActive(lockObj, !isGetTip);
  SetActive(tipText, isGetTip);
  tip = tipStr;
  if (engine::Text* text = tipText.get()) text->text = tipStr;
  ShowFreeHintOffer();
  UpdateText();
  // The overload without arguments, which opens the panel; it does not come back to ShowTip.
  Show();
}

void TipPanel::ShowFreeHintOffer() {
  // The offer needs a locked hint, a count above zero and a wired button. Without that button the
  // video button stays centred at full width.
  const bool offer = !isGetTip && FreeHints::Count() > 0 && btnFreeHint.get();
  SetActive(btnFreeHint, offer);
  engine::Button* ads = btnAds.get();
  auto* rect = ads ? dynamic_cast<engine::RectTransform*>(ads->transform()) : nullptr;
  if (!rect) return;
  // Only x and the width change; y and the height are read back, so the scene's values survive
  // repeated calls.
  rect->SetAnchoredPosition({offer ? kAdsOfferX : 0.f, rect->anchoredPosition().y});
  rect->SetSizeDelta({offer ? kOfferButtonWidth : kAdsWidth, rect->sizeDelta().y});
}

void TipPanel::OnFreeHintClick() {
  // isGetTip is tested first, so a click on an already unlocked hint spends nothing. When UseOne
  // fails, the offer is laid out again from the current count.
  if (isGetTip || !FreeHints::UseOne()) {
    ShowFreeHintOffer();
    return;
  }
  Unlock();
}

void TipPanel::UpdateText() {
  if (engine::Text* text = titleText.get()) text->text = Localized("tip_title");
  if (engine::Text* text = skipText.get()) text->text = Localized("button_skip");
  if (engine::Text* text = adsText.get()) text->text = Localized("button_ads");
  Localization* localization = Localization::Instance();
  // The count is part of this caption, so it must be rebuilt after a hint is spent; Unlock does
  // that through ShowTip.
  if (engine::Text* text = freeHintText.get(); text && localization) {
    text->text = localization->GetFormatString("tip_free_hint", FreeHints::Count());
  }
}

void TipPanel::OnCloseClick() { Hide(); }

void TipPanel::OnSkipClick() {
  Hide();
  if (GameFlow* flow = GameFlow::Current()) flow->SkipLevel();
}

void TipPanel::OnAdsClick() {
  if (engine::Application::developmentMode()) {
    Unlock();
    return;
  }
  SDKManagerV2* hub = SDKManagerV2::Instance();
  if (!hub) return;
  // The reward can arrive after the panel is gone, so the callback holds a Ref and checks it
  // rather than capturing this.
  engine::Ref<TipPanel> self(this);
  RewardVideoCallBack unlock = [self] {
    TipPanel* panel = self.get();
    if (!panel) return;
    panel->Unlock();
    if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->LoadRewardVideo();
  };
  // The letter gets the same callback as the video, so either way the hint unlocks and the next
  // video is requested.
  if (NoAdCanBeHad(*hub)) {
    hub->ShowThanksLetter(std::move(unlock));
    return;
  }
  hub->ShowRewardVideo(std::move(unlock), false);
}

bool TipPanel::NoAdCanBeHad(const SDKManagerV2& hub) {
  // With the limit of 2, zero or one failure in a row still tries the video and the second brings
  // the letter; without a network the letter comes at once.
  return !hub.AdNetworkAvailable() ||
         hub.RewardVideoLoadFailuresInRow() >= kFailedLoadsBeforeLetter;
}

void TipPanel::Unlock() {
  // Set before ShowTip, which reads it to choose the visible parts. tipLevel_ stays as it is, so
  // the unlocked hint still follows a language change.
  isGetTip = true;
  ShowTip(CurrentTip());
}

std::string TipPanel::CurrentTip() const {
  // The widget's text wins over the stored one. The result is a copy, so ShowTip can overwrite
  // both sources while it reads its argument.
  const engine::Text* text = tipText.get();
  return text ? text->text : tip;
}

void TipPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TipPanel, BasePanelUI>("TipPanel")
      .Field("isGetTip", &TipPanel::isGetTip)
      .Field("btnClose", &TipPanel::btnClose)
      .Field("buttonSkip", &TipPanel::buttonSkip)
      .Field("btnAds", &TipPanel::btnAds)
      .Field("btnFreeHint", &TipPanel::btnFreeHint)
      .Field("freeHintText", &TipPanel::freeHintText)
      .Field("tipText", &TipPanel::tipText)
      .Field("skipText", &TipPanel::skipText)
      .Field("adsText", &TipPanel::adsText)
      .Field("titleText", &TipPanel::titleText)
      .Field("lockObj", &TipPanel::lockObj)
      .Method("Show", static_cast<void (TipPanel::*)(const std::string&)>(&TipPanel::Show))
      .Method("UpdateText", &TipPanel::UpdateText);
}

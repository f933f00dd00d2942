/*
 * Shows the outcome of a level and offers the ways on from it: next, restart, level list, rating,
 * support video and group link. ShowResult is the entry point: it stores the outcome, records
 * progress, decides which items are visible, lays them out and only then shows the panel.
 * lastResult and showTrick_ keep the outcome, so a language change can rewrite the texts without
 * reporting the result again. The click handlers pass level changes to GameFlow, which also
 * decides about a due interstitial.
 */
#include "game/screens/ResultPanel.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/LevelCatalogue.h"
#include "core/Localization.h"
#include "core/SoundManager.h"
#include "core/Toast.h"
#include "core/Util.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/GameFlow.h"
#include "game/screens/ScreenChannel.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"
#include "studio/Bootstrap.h"
#include "studio/EChannelType.h"
#include "ui/Dialogs.h"

namespace {

std::string Localized(const char* key) { return Localization::Text(key, key); }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the component's whole game object, so a button disappears instead of merely no longer
// reacting.
template <typename C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (C* c = component.get()) c->gameObject()->SetActive(active);
}

// The shown buttons of a row side by side, `gap` canvas units apart, the row centred
// on the panel's middle (each button's pivot and anchors at its centre).
void CentreRow(std::initializer_list<engine::Button*> row, float gap) {
  std::vector<engine::RectTransform*> shown;
  float width = 0.f;
  for (engine::Button* b : row) {
    auto* rect = b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
    // Tests the button's own flag and not the hierarchy, because ShowResult lays the rows out
    // before the panel is shown.
    if (!rect || !b->gameObject()->activeSelf()) continue;
    width += rect->rect().width + (shown.empty() ? 0.f : gap);
    shown.push_back(rect);
  }
  float left = -width / 2.f;
  for (engine::RectTransform* rect : shown) {
    // Only x is replaced; y stays, since FitFrameToTrickLine moves the buttons vertically.
    glm::vec2 at = rect->anchoredPosition();
    at.x = left + rect->rect().width / 2.f;
    rect->SetAnchoredPosition(at);
    left += rect->rect().width + gap;
  }
}

EChannelType CurrentChannel() { return ScreenChannel::Current(); }

}  // namespace

void ResultPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void ResultPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  Bind(rateUsBtn, &ResultPanel::OnRateUsClick);
  Bind(supportBtn, &ResultPanel::OnSupportClick);
  Bind(buttonMain, &ResultPanel::OnMainClick);
  Bind(buttonNext, &ResultPanel::OnNextClick);
  Bind(buttonRestart, &ResultPanel::OnRestartClick);
  Bind(buttonQQ, &ResultPanel::OnQQClick);
}

void ResultPanel::ShowResult(bool result) {
  // The first outcome stands: a second call while the panel is up neither changes the texts nor
  // reports another result.
  if (IsShow()) return;
  // Has to be set before UpdateLinkButtons, which reads it to decide on the rating button.
  lastResult = result;
  GameFlow* flow = GameFlow::Current();
  // A level won by skipping it was not solved, so its trick is not shown.
  showTrick_ = result && !(flow && flow->WonBySkip());
  const int levelId = flow ? flow->CurLevelId() : 0;
  if (result) {
    // Winning level 7 passes 8 on, even when no level 8 exists; that case is handled through
    // hasNext.
    if (flow) flow->SetMaxLevel(levelId + 1, false);
    const bool hasNext = flow && flow->GetLevelData(levelId + 1) != nullptr;
    SetActive(buttonNext, hasNext);
    if (engine::Text* text = resultText.get()) text->text = Localized("success");
    UmengSDK::FinishLevel(std::to_string(levelId));
    if (hasNext) {
      ShowGameItem();
      SetActive(finalLevelRoot, false);
    } else {
      // After the last level the closing block takes the place of the game item, so the two are
      // not shown together.
      SetActive(finalLevelRoot, true);
      SetActive(moreGameItem.get(), false);
    }
  } else {
    SetActive(buttonNext, false);
    if (engine::Text* text = resultText.get()) text->text = Localized("failure");
    UmengSDK::FailLevel(std::to_string(levelId));
    ShowGameItem();
    SetActive(finalLevelRoot, false);
  }
  // The order matters here: the link buttons get their visibility first, because the rows are
  // centred over the visible buttons only. Show comes last, so the panel appears with its texts
  // and layout ready.
  UpdateLinkButtons();
  CentreButtonRows();
  UpdateText();
  UpdateTrickLine();
  Show();
}

void ResultPanel::ShowGameItem() {
  engine::GameObject* item = moreGameItem.get();
  if (!item) return;
  // Rolled anew on each call, so the item may come and go between results. A larger
  // kGameItemHideChance makes it rarer.
  bool show = engine::Random::Global().Value() > kGameItemHideChance;
  const EChannelType channel = CurrentChannel();
  // On these four channels the item stays hidden whatever the roll said.
  if (channel == EChannelType::Game7723 || channel == EChannelType::CCZS ||
      channel == EChannelType::TapIO || channel == EChannelType::GooglePlay) {
    show = false;
  }
  item->SetActive(show);
}

void ResultPanel::UpdateText() {
  if (engine::Text* text = finalLevelTipText.get()) text->text = Localized("finalLevel_Tip");
  if (engine::Text* text = supportText.get()) text->text = Localized("button_support");
  if (engine::Text* text = rateUsText.get()) text->text = Localized("button_rate");
}

void ResultPanel::OnLanguageChange() {
  // The outcome line is rebuilt from lastResult, as the text itself holds only the old language.
  if (engine::Text* text = resultText.get())
    text->text = Localized(lastResult ? "success" : "failure");
  UpdateText();
  UpdateTrickLine();
}

// Run this again after any change to a button's visibility, or the row keeps a hole or sits off
// centre.
void ResultPanel::CentreButtonRows() {
  CentreRow({buttonMain.get(), buttonRestart.get(), buttonNext.get()}, kRoundButtonGap);
  CentreRow({rateUsBtn.get(), supportBtn.get(), buttonQQ.get()}, kWideButtonGap);
}

void ResultPanel::UpdateTrickLine() {
  engine::Text* text = trickText.get();
  if (!text) return;
  GameFlow* flow = GameFlow::Current();
  // Stays null without a flow or for an unknown level, and the trick line then ends up empty.
  const LevelData* level = flow ? flow->GetLevelData(flow->CurLevelId()) : nullptr;
  Localization* localization = Localization::Instance();
  // Levels outside the catalogue (test levels) have no line: nothing rather than a key.
  text->text = showTrick_ && level && localization
                   ? localization->GetString(LevelTrickKey(level->pName))
                   : std::string();
  // An empty line is switched off as an object, because FitFrameToTrickLine reads that flag to
  // choose the frame's height.
  text->gameObject()->SetActive(!text->text.empty());
  FitFrameToTrickLine();
}

// Without a trick line its room would stand empty under the outcome line: the frame
// loses that height and the buttons (anchored at the frame's middle) move up by half
// of it, keeping their distance to the frame's bottom.
void ResultPanel::FitFrameToTrickLine() {
  engine::Text* trick = trickText.get();
  auto* frame =
      trick ? dynamic_cast<engine::RectTransform*>(trick->transform()->parent()) : nullptr;
  if (!frame) return;
  const float lift =
      trick->gameObject()->activeSelf() ? 0.f : trick->rectTransform()->rect().height / 2.f;
  // Only the difference from the lift already in place is applied. Hiding twice gives 30 and then
  // 0, and showing the line again gives -30, which restores the layout.
  const float delta = lift - appliedLift_;
  if (delta == 0.f) return;
  appliedLift_ = lift;
  for (engine::Button* b : {buttonMain.get(), buttonRestart.get(), buttonNext.get(),
                            rateUsBtn.get(), supportBtn.get(), buttonQQ.get()}) {
    auto* rect = b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
    if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0.f, delta));
  }
  // Twice the delta, because the lift is half of the height removed.
  frame->SetSizeDelta(frame->sizeDelta() - glm::vec2(0.f, 2.f * delta));
}

// Buttons whose address is empty on this channel would do nothing: hidden.
void ResultPanel::UpdateLinkButtons() {
  SetActive(buttonQQ, CurrentChannel() != EChannelType::GooglePlay && !Util::QQGroupUrl().empty());
  Bootstrap* main = Bootstrap::Current();
  // Without a data record for this title there is no address to check, and the rating button stays
  // available after a win. With a record, an empty market address hides it.
  const QuorGameData* own = main ? main->GetQuorGameData(main->Title()) : nullptr;
  // A rating is asked for only after a win.
  SetActive(rateUsBtn, lastResult && (!own || !main->MarketUrl(*own, false).empty()));
}

void ResultPanel::OnNextClick() {
  GameFlow* flow = GameFlow::Current();
  // Checked again at click time, so the handler does not rely on the button having been hidden.
  if (!flow || !flow->GetLevelData(flow->CurLevelId() + 1)) return;
  // Kept from before the load, since CurLevelId may change during it. Comparing the two afterwards
  // is how a refused level is noticed; that path returns without an ad.
  const std::int32_t nextId = flow->CurLevelId() + 1;
  flow->LoadLevelAndPlay(nextId);
  // LoadLevel has logged why the level was refused; the player must see it too.
  if (flow->CurLevelId() != nextId) {
    Dialogs::Get().ShowMessageBox(Localized("next_level_missing"), Localized("button_ok"), {});
    return;
  }
  // The new level waits behind the ad: a shown ad pauses the game.
  flow->ShowDueInterstitial();
}

void ResultPanel::OnRestartClick() {
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  engine::Ref<ResultPanel> self(this);
  // The panel hides from the flow's callback and not straight after the call, so the flow picks
  // the moment. The callback holds a Ref and checks it, as the panel may be gone by then.
  flow->LoadLevelAndPlayThen(flow->CurLevelId(), [self] {
    if (ResultPanel* p = self.get()) p->Hide();
  });
  flow->ShowDueInterstitial();
}

void ResultPanel::OnMainClick() {
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  // The level is released before the level list opens, so it does not go on behind it.
  flow->ReleaseCurLevel();
  flow->ShowLevelPanel();
  flow->ShowDueInterstitial();
}

void ResultPanel::OnRateUsClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio("button", false, 1.f);
  if (Bootstrap* main = Bootstrap::Current()) main->OpenCurGameOnMarket(false);
}

void ResultPanel::OnSupportClick() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  if (!hub) return;
  // The reward is only a thank-you message; the callback then requests the next video. It captures
  // nothing and asks for the hub again, which may have gone in the meantime.
  hub->ShowRewardVideo(
      [] {
        Toast::ShowToast(Localized("thanks_support"));
        if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->LoadRewardVideo();
      },
      false);
}

void ResultPanel::OnQQClick() { Util::JionQQ(); }

// lastResult, showTrick_ and appliedLift_ are not registered, being state that the panel works out
// while it runs.
void ResultPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ResultPanel, BasePanelUI>("ResultPanel")
      .Field("buttonNext", &ResultPanel::buttonNext)
      .Field("buttonMain", &ResultPanel::buttonMain)
      .Field("buttonRestart", &ResultPanel::buttonRestart)
      .Field("buttonQQ", &ResultPanel::buttonQQ)
      .Field("resultText", &ResultPanel::resultText)
      .Field("moreGameItem", &ResultPanel::moreGameItem)
      .Field("finalLevelRoot", &ResultPanel::finalLevelRoot)
      .Field("finalLevelTipText", &ResultPanel::finalLevelTipText)
      .Field("supportText", &ResultPanel::supportText)
      .Field("rateUsText", &ResultPanel::rateUsText)
      .Field("supportBtn", &ResultPanel::supportBtn)
      .Field("rateUsBtn", &ResultPanel::rateUsBtn)
      .Field("trickText", &ResultPanel::trickText)
      .Method("ShowResult", &ResultPanel::ShowResult)
      .Method("ShowGameItem", &ResultPanel::ShowGameItem)
      .Method("UpdateText", &ResultPanel::UpdateText);
}

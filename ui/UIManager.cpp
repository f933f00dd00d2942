/*
 * Runs the game-wide dialogs and the fly-tip queue, and fits the reference resolution to the
 * screen's orientation. Awake installs the manager as the instance and as the IDialogs, and
 * listens for panels closing; OnDestroy ends the listening and, if still current, the IDialogs
 * role. Tips move in a loop: ShowFlyTip queues and starts the chain if idle, ShowFlyTipRepeat
 * shows one, its view reports to OnTipHidden, and the scheduler calls ShowFlyTipRepeat again.
 * isShowFlyTip stays true over the whole loop, so a new tip only joins the queue meanwhile.
 */
#include "ui/UIManager.h"

#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "studio/StudioUrls.h"
#include "ui/Dialogs.h"
#include "ui/FocusNavigator.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace {

// The picture of the carousel's first entry, a page of another of our titles.
constexpr const char* kPromotedPicture = "Brimble";

}  // namespace

UIManager::UIManager() : adsDataArray(BuiltInAdsData()) {}

std::array<AdsPanelData, 2> UIManager::BuiltInAdsData() {
  return {AdsPanelData(ETipType::OPEN_URL, static_cast<EGameType>(0), "AppleID",
                       StudioUrls::Get(StudioUrls::kAdsPanelLink), kPromotedPicture),
          AdsPanelData(ETipType::QUN, static_cast<EGameType>(0), "null", Util::QQGroupUrl(), "QQ")};
}

void UIManager::Awake() {
  SetInstance(this);
  adsDataArray = BuiltInAdsData();  // the settings as they are now
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  Dialogs::Set(this);
  engine::Ref<UIManager> self(this);
  panelListenerId_ = BasePanelUI::AddShowListener([self](BasePanelUI& panel, bool shown) {
    if (UIManager* manager = self.get(); manager && !shown) manager->DropTipsOf(panel);
  });
}

void UIManager::Start() { ApplyReferenceResolution(); }

void UIManager::OnDestroy() {
  BasePanelUI::RemoveShowListener(panelListenerId_);
  // Another IDialogs may have been installed since Awake and must stay.
  if (&Dialogs::Get() == static_cast<IDialogs*>(this)) Dialogs::Set(nullptr);
}

void UIManager::ApplyReferenceResolution() {
  engine::CanvasScaler* scaler = canvasScaler.get();
  if (!scaler) return;
  // A square screen counts as landscape. By default portrait gives 1080 x 1920 and landscape 1920
  // x 1080.
  const bool portrait = engine::Screen::height() > engine::Screen::width();
  scaler->referenceResolution =
      portrait ? glm::vec2(screenSmall, screenBig) : glm::vec2(screenBig, screenSmall);
}

void UIManager::ShowFlyTip(const std::string& tip, float durTime) {
  FocusNavigator* nav = FocusNavigator::Instance();
  // With no navigator or no top panel the owner is null, so the tip is tied to no screen and no
  // closing panel drops it.
  tipDataQueue.push_back(
      FlyTipData{tip, durTime, engine::Ref<BasePanelUI>(nav ? nav->TopPanel() : nullptr)});
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  // A tip whose screen has closed meanwhile is not shown any more.
  while (!tipDataQueue.empty() && tipDataQueue.front().owner &&
         !tipDataQueue.front().owner->IsShow()) {
    tipDataQueue.pop_front();
  }
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  // A copy, because pop_front destroys the queue's own entry.
  const FlyTipData entry = tipDataQueue.front();
  tipDataQueue.pop_front();
  MessageTipUI* view = TakeTipView();
  // Iterating a copy lets a listener add or remove listeners while it is called. They hear the tip
  // even when no view could be made for it.
  const std::map<int, FlyTipListener> listeners = FlyTipListeners();
  for (const auto& [id, listener] : listeners) listener(entry.tip);
  if (!view) {
    isShowFlyTip = false;
    return;
  }
  // Set before ShowTip, because OnTipHidden only carries the chain on for the view recorded here.
  shownTip_.Reset(view);
  shownTipOwner_ = entry.owner;
  engine::Ref<UIManager> self(this);
  engine::Ref<MessageTipUI> viewRef(view);
  view->ShowTip(
      entry.tip,
      [self, viewRef] {
        if (UIManager* manager = self.get()) manager->OnTipHidden(viewRef.get());
      },
      entry.duration);
  view->SetAsLast();
}

void UIManager::OnTipHidden(MessageTipUI* view) {
  if (!view) return;
  for (const auto& idle : messageTipList) {
    if (idle.get() == view) return;  // hidden twice: listed once, next started once
  }
  messageTipList.emplace_back(view);
  // A view that is not the shown one goes back to the idle list but must not start the next tip.
  if (shownTip_.get() != view) return;
  shownTip_.Reset();
  shownTipOwner_.Reset();
  engine::Scheduler* scheduler = engine::Scheduler::Current();
  if (!scheduler) {
    // Without a scheduler nothing would call back, so the flag is released for the next
    // ShowFlyTip.
    isShowFlyTip = false;
    return;
  }
  engine::Ref<UIManager> self(this);
  // The flag stays true through the gap, so a tip asked for now only queues. A tip that hides at
  // 2.0 s is followed at 2.3 s.
  scheduler->Invoke(this, "ShowFlyTipRepeat", kFlyTipInterval, [self] {
    if (UIManager* manager = self.get()) manager->ShowFlyTipRepeat();
  });
}

void UIManager::DropTipsOf(BasePanelUI& panel) {
  // The queue is emptied of this panel's tips before the shown one is ended, so the chain that
  // continues from its hide finds none of them.
  std::erase_if(tipDataQueue, [&panel](const FlyTipData& d) { return d.owner.get() == &panel; });
  if (shownTipOwner_.get() == &panel) {
    if (MessageTipUI* view = shownTip_.get()) view->EndNow();
  }
}

MessageTipUI* UIManager::TakeTipView() {
  while (!messageTipList.empty()) {
    engine::Ref<MessageTipUI> idle = messageTipList.front();
    messageTipList.erase(messageTipList.begin());
    // Idle views whose reference has gone null are dropped from the list on the way.
    if (idle) return idle.get();
  }
  MessageTipUI* tipTemplate = messageTipUI.get();
  engine::Canvas* canvas = rootCanvas.get();
  if (!tipTemplate || !canvas) {
    engine::Log::Error(
        "UIManager: ShowFlyTip: no fly-tip template (messageTipUI) or root canvas (rootCanvas)");
    return nullptr;
  }
  return Util::CreateItem<MessageTipUI>(tipTemplate->gameObject(), canvas->transform());
}

void UIManager::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                              BtnEventCallBack callBack) {
  if (MessageBoxUI* box = messageBoxUI.get())
    box->ShowMessageOneBtn(content, std::move(callBack), btnText);
}

void UIManager::ShowTwoBtnBox(const std::string& content, const std::string& okText,
                              const std::string& cancelText, BtnEventCallBack okCallBack,
                              BtnEventCallBack cancelCallBack) {
  if (MessageBoxUI* box = messageBoxUI.get()) {
    box->ShowMessageTwoBtn(content, okText, cancelText, std::move(okCallBack),
                           std::move(cancelCallBack));
  }
}

void UIManager::ShowMessageBox(const std::string& text, const std::string& button,
                               ButtonCallBack onButton) {
  ShowOneBtnBox(text, button, std::move(onButton));
}

void UIManager::ShowBusy(const std::string& text) {
  if (LoadingPanel* loading = loadingPanel.get()) loading->Show(text);
}

void UIManager::HideBusy() {
  if (LoadingPanel* loading = loadingPanel.get()) loading->Hide();
}

std::shared_ptr<engine::Sprite> UIManager::GetGameIcon(const std::string& iconName) {
  std::shared_ptr<engine::Sprite> icon =
      engine::Resources::Load<engine::Sprite>(kIconFolder + iconName);
  if (!icon) engine::Log::Error("获取ICON 失败，icon名字 ： {}", iconName);
  return icon;
}

engine::RectTransform* UIManager::GetRectTransform() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) engine::Log::Error("GetManagerRecttransform is null");
  return rect;
}

int UIManager::AddFlyTipListener(FlyTipListener listener) {
  static int nextId = 0;
  // Ids count up from 1 and are not reused, so a stale id cannot remove another listener.
  FlyTipListeners().emplace(++nextId, std::move(listener));
  return nextId;
}

void UIManager::RemoveFlyTipListener(int id) { FlyTipListeners().erase(id); }

std::map<int, UIManager::FlyTipListener>& UIManager::FlyTipListeners() {
  // Created on first use, so listeners can be added before a manager exists.
  static std::map<int, FlyTipListener> listeners;
  return listeners;
}

void UIManager::RegisterType(engine::TypeRegistry& registry) {
  // The tip queue, idle views and promotion entries are run-time state and are left out here.
  registry.Register<UIManager, engine::Behaviour>("UIManager")
      .Field("screenBig", &UIManager::screenBig)
      .Field("screenSmall", &UIManager::screenSmall)
      .Field("canvasScaler", &UIManager::canvasScaler)
      .Field("rootCanvas", &UIManager::rootCanvas)
      .Field("messageBoxUI", &UIManager::messageBoxUI)
      .Field("messageTipUI", &UIManager::messageTipUI)
      .Field("thanksUI", &UIManager::thanksUI)
      .Field("giftCodeUI", &UIManager::giftCodeUI)
      .Field("loadingPanel", &UIManager::loadingPanel);
}

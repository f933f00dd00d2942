#pragma once
// The program-wide UI layer (survives scene loads): the reference resolution for the
// screen's orientation, the shared dialogs, the fly-tip queue, the studio's title
// icons and the two built-in promotion entries. It is also the game's IDialogs for
// the outside-service code (installed with Dialogs::Set while it lives).
//
// Fly tips: ShowFlyTip queues (tip, seconds). One tip is shown at a time: the oldest
// queued tip starts at once, stays for its own duration, and the next one starts
// kFlyTipInterval seconds after it went. A tip belongs to the screen in front when it
// was asked for (FocusNavigator's top panel): when that screen closes, its tip ends
// and its queued tips are dropped, so no tip carries into the next screen. Views are
// made from the messageTipUI template under rootCanvas on demand and reused once
// hidden (messageTipList).
// Main thread only.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "ui/AdsPanelData.h"
#include "ui/BasePanelUI.h"
#include "ui/FlyTipData.h"
#include "ui/IDialogs.h"

namespace engine {

class TypeRegistry;
class Canvas;
class CanvasScaler;
class RectTransform;
class Sprite;
}  // namespace engine
class MessageBoxUI;
class MessageTipUI;
class LoadingPanel;

class UIManager : public Singleton<UIManager>, public IDialogs {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using BtnEventCallBack = BasePanelUI::BtnEventCallBack;
  using FlyTipListener = std::function<void(const std::string& tip)>;

  static constexpr float kFlyTipInterval = 0.3f;  // seconds between one tip's end and the next
  static constexpr const char* kIconFolder = "UI/Art/ICON/";

  // The reference resolution's long and short side.
  std::int32_t screenBig = 1920;
  std::int32_t screenSmall = 1080;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Canvas> rootCanvas;
  engine::Ref<MessageBoxUI> messageBoxUI;
  engine::Ref<MessageTipUI> messageTipUI;  // template of a fly tip (an inactive object)
  engine::Ref<BasePanelUI> thanksUI;
  engine::Ref<BasePanelUI> giftCodeUI;
  engine::Ref<LoadingPanel> loadingPanel;
  std::vector<engine::Ref<MessageTipUI>> messageTipList;  // idle views
  std::deque<FlyTipData> tipDataQueue;  // oldest first, the shown one not among them
  bool isShowFlyTip = false;            // a tip is shown or the next is due
  // The carousel's entries: a page of another of our titles (urls "adsPanel.link",
  // picture AdsImage/Brimble) and the player group (urls "qqGroup", picture
  // AdsImage/QQ). Read from the settings when the manager wakes.
  std::array<AdsPanelData, 2> adsDataArray;

  UIManager();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowFlyTip(const std::string& tip, float durTime) override;
  void ShowOneBtnBox(const std::string& content, const std::string& btnText,
                     BtnEventCallBack callBack);
  void ShowTwoBtnBox(const std::string& content, const std::string& okText,
                     const std::string& cancelText, BtnEventCallBack okCallBack,
                     BtnEventCallBack cancelCallBack);
  // The studio title icon UI/Art/ICON/<name>, or null with an error logged.
  std::shared_ptr<engine::Sprite> GetGameIcon(const std::string& iconName);
  // The manager's own rectangle; null (logged) when it has none.
  engine::RectTransform* GetRectTransform();
  static std::array<AdsPanelData, 2> BuiltInAdsData();
  // Reference resolution for the current screen (also run before the first frame).
  void ApplyReferenceResolution();

  // IDialogs
  void ShowMessageBox(const std::string& text, const std::string& button,
                      ButtonCallBack onButton) override;
  void ShowBusy(const std::string& text) override;
  void HideBusy() override;

  // Observers of tips as they start (the headless driver). Id for removal.
  static int AddFlyTipListener(FlyTipListener listener);
  static void RemoveFlyTipListener(int id);

 private:
  // Shows the oldest queued tip whose screen is still open; the next follows its hide.
  void ShowFlyTipRepeat();
  // The shown tip went (its time was up, or its screen closed): the next one after
  // the interval.
  void OnTipHidden(MessageTipUI* view);
  // A screen closed: its tips go with it.
  void DropTipsOf(BasePanelUI& panel);
  MessageTipUI* TakeTipView();
  engine::Ref<MessageTipUI> shownTip_;
  engine::Ref<BasePanelUI> shownTipOwner_;
  int panelListenerId_ = 0;
  static std::map<int, FlyTipListener>& FlyTipListeners();
};

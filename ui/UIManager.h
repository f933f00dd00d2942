#pragma once
// The program-wide UI layer (survives scene loads): the reference resolution for the
// screen's orientation, the shared dialogs, the fly-tip queue, the studio's title
// icons and the two built-in promotion entries. It is also the game's IDialogs for
// the outside-service code (installed with Dialogs::Set while it lives).
//
// Fly tips: ShowFlyTip queues (tip, seconds). The pump starts the oldest queued tip
// at once and the next one kFlyTipInterval seconds later, so tips start at most one
// per 0.3 s in queue order, each staying for its own duration; the pump stops 0.3 s
// after the last tip started. Views are made from the messageTipUI template under
// rootCanvas on demand and reused once hidden (messageTipList).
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
#include "ui/IDialogs.h"
#include "ui/AdsPanelData.h"
#include "ui/BasePanelUI.h"
#include "ui/FlyTipData.h"

namespace engine {

class TypeRegistry;
class Canvas;
class CanvasScaler;
class RectTransform;
class Sprite;
}
class MessageBoxUI;
class MessageTipUI;
class LoadingPanel;

class UIManager : public Singleton<UIManager>, public IDialogs {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using BtnEventCallBack = BasePanelUI::BtnEventCallBack;
  using FlyTipListener = std::function<void(const std::string& tip)>;

  static constexpr float kFlyTipInterval = 0.3f;  // seconds between two tip starts
  static constexpr const char* kIconFolder = "UI/Art/ICON/";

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
  std::deque<FlyTipData> tipDataQueue;                   // oldest first
  bool isShowFlyTip = false;
  // The carousel's entries: a page of another of our titles (urls "adsPanel.link",
  // picture AdsImage/Brimble) and the player group (urls "qqGroup", picture
  // AdsImage/QQ). Read from the settings when the manager wakes.
  std::array<AdsPanelData, 2> adsDataArray;

  UIManager();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowFlyTip(const std::string& tip, float durTime) override;
  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack);
  void ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                     BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack);
  // The studio title icon UI/Art/ICON/<name>, or null with an error logged.
  std::shared_ptr<engine::Sprite> GetGameIcon(const std::string& iconName);
  engine::RectTransform* GetRectTransform();
  static std::array<AdsPanelData, 2> BuiltInAdsData();
  // Reference resolution for the current screen (also run before the first frame).
  void ApplyReferenceResolution();

  // IDialogs
  void ShowMessageBox(const std::string& text, const std::string& button, ButtonCallBack onButton) override;

  // Observers of tips as they start (the headless driver). Id for removal.
  static int AddFlyTipListener(FlyTipListener listener);
  static void RemoveFlyTipListener(int id);

 private:
  void ShowFlyTipRepeat();
  MessageTipUI* TakeTipView();
  static std::map<int, FlyTipListener>& FlyTipListeners();
};

#include "game/screens/ScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/ResultPanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/TipPanel.h"
#include "game/screens/UIAnimation.h"

namespace {

void RegisterTouchButtons(engine::TypeRegistry& r) {
  r.Register<ButtonPress, engine::Behaviour>("ButtonPress")
      .Field("m_voidEvent", &ButtonPress::m_voidEvent)
      .Field("m_ExitEvent", &ButtonPress::m_ExitEvent)
      .Field("OnDownEvent", &ButtonPress::OnDownEvent);
  r.Register<ButtonDown, engine::Behaviour>("ButtonDown").Field("onButtonDown", &ButtonDown::onButtonDown);
}

void RegisterPlayPanel(engine::TypeRegistry& r) {
  r.Register<PlayPanel, BasePanelUI>("PlayPanel")
      .Field("leftButton", &PlayPanel::leftButton)
      .Field("rightButton", &PlayPanel::rightButton)
      .Field("jumpButton", &PlayPanel::jumpButton)
      .Field("leftButtonPress", &PlayPanel::leftButtonPress)
      .Field("rightButtonPress", &PlayPanel::rightButtonPress)
      .Field("jumpButtonDown", &PlayPanel::jumpButtonDown)
      .Field("buttonTip", &PlayPanel::buttonTip)
      .Field("buttonPause", &PlayPanel::buttonPause)
      .Field("levelText", &PlayPanel::levelText)
      .Field("leftPosAdd", &PlayPanel::leftPosAdd)
      .Field("rightBtnAdd", &PlayPanel::rightBtnAdd)
      .Field("jumBtnAdd", &PlayPanel::jumBtnAdd)
      .Field("pauseBtnAdd", &PlayPanel::pauseBtnAdd)
      .Field("tipBtnAdd", &PlayPanel::tipBtnAdd)
      .Method("SetLevelText", &PlayPanel::SetLevelText)
      .Method("TipBtnClick", &PlayPanel::TipBtnClick)
      .Method("ChangeBtnPos", &PlayPanel::ChangeBtnPos)
      .Method("ResetBtnPos", &PlayPanel::ResetBtnPos);
}

// Stand-ins until the screens are built.
void RegisterStandInScreens(engine::TypeRegistry& r) {
  r.Register<UIAnimation, engine::Behaviour>("UIAnimation").Field("animationState", &UIAnimation::animationState);
  r.Register<StartPanel, BasePanelUI>("StartPanel")
      .Field("button_start", &StartPanel::button_start)
      .Field("buttonLevel", &StartPanel::buttonLevel)
      .Field("uibgPos", &StartPanel::uibgPos)
      .Method("OpenLevelPanel", &StartPanel::OpenLevelPanel);
  r.Register<LevelPanel, BasePanelUI>("LevelPanel").Field("backBtn", &LevelPanel::backBtn);
  r.Register<ResultPanel, BasePanelUI>("ResultPanel")
      .Field("resultText", &ResultPanel::resultText)
      .Field("nextBtn", &ResultPanel::nextBtn)
      .Field("restartBtn", &ResultPanel::restartBtn)
      .Method("ShowResult", &ResultPanel::ShowResult);
  r.Register<PausePanel, BasePanelUI>("PausePanel")
      .Field("homeBtn", &PausePanel::homeBtn)
      .Field("replayBtn", &PausePanel::replayBtn)
      .Field("EventOnHide", &PausePanel::EventOnHide)
      .Method("OnHomeClick", &PausePanel::OnHomeClick)
      .Method("OnReplayClick", &PausePanel::OnReplayClick);
  r.Register<InfoPanel, BasePanelUI>("InfoPanel");
  r.Register<TipPanel, BasePanelUI>("TipPanel")
      .Field("isGetTip", &TipPanel::isGetTip)
      .Field("tipText", &TipPanel::tipText);
}

}  // namespace

void RegisterScreensTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EUIAnimationState>("EUIAnimationState", {{"Idle", EUIAnimationState::Idle},
                                                          {"Move", EUIAnimationState::Move},
                                                          {"Down", EUIAnimationState::Down},
                                                          {"Jump", EUIAnimationState::Jump}});
  RegisterTouchButtons(r);
  RegisterPlayPanel(r);
  RegisterStandInScreens(r);
}

#include "game/screens/ScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelItem.h"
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

// The start screen with its menu character, the level select, pause and info.
void RegisterMenuScreens(engine::TypeRegistry& r) {
  r.Register<UIAnimation, engine::Behaviour>("UIAnimation")
      .Field("m_Ani", &UIAnimation::m_Ani)
      .Field("idlePos", &UIAnimation::idlePos)
      .Field("downPos", &UIAnimation::downPos)
      .Field("animationState", &UIAnimation::animationState)
      .Field("m_MovingKey", &UIAnimation::m_MovingKey)
      .Field("m_JumpingKey", &UIAnimation::m_JumpingKey)
      .Field("m_SpeedYKey", &UIAnimation::m_SpeedYKey)
      .Field("m_AttackingKey", &UIAnimation::m_AttackingKey);
  r.Register<StartPanel, BasePanelUI>("StartPanel")
      .Field("showVersionText", &StartPanel::showVersionText)
      .Field("button_start", &StartPanel::button_start)
      .Field("buttonStartText", &StartPanel::buttonStartText)
      .Field("buttonLevel", &StartPanel::buttonLevel)
      .Field("buttonLevelText", &StartPanel::buttonLevelText)
      .Field("button_info", &StartPanel::button_info)
      .Field("buttonInfoText", &StartPanel::buttonInfoText)
      .Field("gameTitle", &StartPanel::gameTitle)
      .Field("uibgPos", &StartPanel::uibgPos)
      .Method("SetTitleFinal", &StartPanel::SetTitleFinal)
      .Method("SetPlayText", &StartPanel::SetPlayText)
      .Method("OpenLevelPanel", &StartPanel::OpenLevelPanel)
      .Method("OnLanguageChange", &StartPanel::OnLanguageChange);
  r.Register<LevelItem, engine::Behaviour>("LevelItem")
      .Field("levelId", &LevelItem::levelId)
      .Field("button", &LevelItem::button)
      .Field("levelText", &LevelItem::levelText)
      .Field("lockObj", &LevelItem::lockObj)
      .Field("passObj", &LevelItem::passObj)
      .Field("curObj", &LevelItem::curObj)
      .Field("isOpen", &LevelItem::isOpen)
      .Field("tempLevelId", &LevelItem::tempLevelId)
      .Method("Init", &LevelItem::Init)
      .Method("GetScreenShotLevel", &LevelItem::GetScreenShotLevel);
  r.Register<LevelPanel, BasePanelUI>("LevelPanel")
      .Field("buttonMain", &LevelPanel::buttonMain)
      .Field("buttonMore", &LevelPanel::buttonMore)
      .Field("gridTsf", &LevelPanel::gridTsf)
      .Field("rectGridTsf", &LevelPanel::rectGridTsf)
      .Field("levelItems", &LevelPanel::levelItems)
      .Field("levelItemTemplate", &LevelPanel::levelItemTemplate)
      .Field("uibgPos", &LevelPanel::uibgPos)
      .Method("UpdateLevelItems", &LevelPanel::UpdateLevelItems);
  r.Register<PausePanel, BasePanelUI>("PausePanel")
      .Field("homeBtn", &PausePanel::homeBtn)
      .Field("replayBtn", &PausePanel::replayBtn)
      .Field("soundBtn", &PausePanel::soundBtn)
      .Field("spriteAudioOpen", &PausePanel::spriteAudioOpen)
      .Field("spriteAudioClose", &PausePanel::spriteAudioClose)
      .Field("buttonAudioImage", &PausePanel::buttonAudioImage)
      .Field("settingTitleText", &PausePanel::settingTitleText)
      .Field("EventOnHide", &PausePanel::EventOnHide)
      .Method("OnHomeClick", &PausePanel::OnHomeClick)
      .Method("OnReplayClick", &PausePanel::OnReplayClick)
      .Method("AudioBtnClick", &PausePanel::AudioBtnClick)
      .Method("UpdateSoundBtnImage", &PausePanel::UpdateSoundBtnImage);
  r.Register<InfoPanel, BasePanelUI>("InfoPanel")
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
      .Method("UpdateText", &InfoPanel::UpdateText)
      .Method("UpdateSoundBtnImage", &InfoPanel::UpdateSoundBtnImage)
      .Method("OnSoundClick", &InfoPanel::OnSoundClick);
}

void RegisterResultPanel(engine::TypeRegistry& r) {
  r.Register<ResultPanel, BasePanelUI>("ResultPanel")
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
      .Method("ShowResult", &ResultPanel::ShowResult)
      .Method("ShowGameItem", &ResultPanel::ShowGameItem)
      .Method("UpdateText", &ResultPanel::UpdateText);
}

void RegisterTipPanel(engine::TypeRegistry& r) {
  r.Register<TipPanel, BasePanelUI>("TipPanel")
      .Field("isGetTip", &TipPanel::isGetTip)
      .Field("btnClose", &TipPanel::btnClose)
      .Field("buttonSkip", &TipPanel::buttonSkip)
      .Field("btnAds", &TipPanel::btnAds)
      .Field("tipText", &TipPanel::tipText)
      .Field("skipText", &TipPanel::skipText)
      .Field("adsText", &TipPanel::adsText)
      .Field("titleText", &TipPanel::titleText)
      .Field("lockObj", &TipPanel::lockObj)
      .Method("Show", static_cast<void (TipPanel::*)(const std::string&)>(&TipPanel::Show))
      .Method("UpdateText", &TipPanel::UpdateText);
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
  RegisterResultPanel(r);
  RegisterTipPanel(r);
  RegisterMenuScreens(r);
}

#include "game/flow/FlowTypes.h"

#include "engine/physics/CompositeCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/ResultPanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/TipPanel.h"
#include "game/screens/UIAnimation.h"

namespace {

void RegisterGameLevel(engine::TypeRegistry& r) {
  r.Register<GameLevel, engine::Behaviour>("GameLevel")
      .Field("posTsf", &GameLevel::posTsf)
      .Field("posTarget", &GameLevel::posTarget)
      .Field("boundingShape2D", &GameLevel::boundingShape2D)
      .Field("showLeftButton", &GameLevel::showLeftButton)
      .Field("showRightButton", &GameLevel::showRightButton)
      .Field("showJumpButton", &GameLevel::showJumpButton)
      .Field("startMoveLeft", &GameLevel::startMoveLeft)
      .Field("startMoveRight", &GameLevel::startMoveRight)
      .Field("unitCanDrag", &GameLevel::unitCanDrag)
      .Field("useUICtrl", &GameLevel::useUICtrl)
      .Field("unitIsKinematic", &GameLevel::unitIsKinematic)
      .Field("useCircleCollider", &GameLevel::useCircleCollider)
      .Field("changePlayBtnPos", &GameLevel::changePlayBtnPos)
      .Field("isContrary", &GameLevel::isContrary)
      .Field("cameraRotZ", &GameLevel::cameraRotZ)
      .Field("unitJumpCount", &GameLevel::unitJumpCount)
      .Method("Release", &GameLevel::Release);
}

void RegisterGameCtrl(engine::TypeRegistry& r) {
  r.Register<GameCtrl, engine::Behaviour>("GameCtrl")
      .Field("tempId", &GameCtrl::tempId)
      .Field("cvc", &GameCtrl::cvc)
      .Field("cc", &GameCtrl::cc)
      .Field("gameState", &GameCtrl::gameState)
      .Field("curGameLevel", &GameCtrl::curGameLevel)
      .Field("curMaxLevelId", &GameCtrl::curMaxLevelId)
      .Field("uiBG", &GameCtrl::uiBG)
      .Field("uiAnimation", &GameCtrl::uiAnimation)
      .Field("maTong", &GameCtrl::maTong)
      .Field("adShowCountDown", &GameCtrl::adShowCountDown)
      .Field("curLevelId", &GameCtrl::curLevelId)
      .Field("gameResult", &GameCtrl::gameResult)
      .Field("resultAnimationTime", &GameCtrl::resultAnimationTime)
      .Field("curUnit", &GameCtrl::curUnit)
      .Field("curUnitAnimation", &GameCtrl::curUnitAnimation)
      .Field("startPanel", &GameCtrl::startPanel)
      .Field("levelPanel", &GameCtrl::levelPanel)
      .Field("playPanel", &GameCtrl::playPanel)
      .Field("resultPanel", &GameCtrl::resultPanel)
      .Field("pausePanel", &GameCtrl::pausePanel)
      .Field("infoPanel", &GameCtrl::infoPanel)
      .Field("tipPanel", &GameCtrl::tipPanel)
      .Method("LoadLevel", &GameCtrl::LoadLevelAndPlay)
      .Method("ResetCurLevel", &GameCtrl::ResetCurLevel)
      .Method("ReleaseCurLevel", &GameCtrl::ReleaseCurLevel)
      .Method("ShowStartPanel", &GameCtrl::ShowStartPanel)
      .Method("ShowLevelPanel", &GameCtrl::ShowLevelPanel)
      .Method("ShowPlayPanel", &GameCtrl::ShowPlayPanel)
      .Method("ShowResultPanel", &GameCtrl::ShowResultPanel)
      .Method("ShowInfoPanel", &GameCtrl::ShowInfoPanel)
      .Method("ShowTipPanel", &GameCtrl::ShowTipPanel)
      .Method("InitLevelDatas", &GameCtrl::InitLevelDatas)
      .Method("InitMaxLevel", &GameCtrl::InitMaxLevel)
      .Method("Init", &GameCtrl::Init)
      .Method("ResetGame", &GameCtrl::ResetGame);
}

}  // namespace

void RegisterFlowTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EGameState>("EGameState", {{"None", EGameState::None},
                                            {"Menu", EGameState::Menu},
                                            {"Game", EGameState::Game},
                                            {"GameOver", EGameState::GameOver}});
  RegisterGameLevel(r);
  RegisterGameCtrl(r);
}

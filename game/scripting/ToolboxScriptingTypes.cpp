#include "game/scripting/ToolboxScriptingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/BaseMovement.h"
#include "game/character/UnitAnimation.h"
#include "game/scripting/EventAwaysJump.h"
#include "game/scripting/EventCreateObject.h"
#include "game/scripting/EventMoveAdd.h"
#include "game/scripting/EventMoveAddAdv.h"
#include "game/scripting/EventMoveTo.h"
#include "game/scripting/EventObjectShake.h"
#include "game/scripting/EventPlayAudio.h"
#include "game/scripting/EventPlayBtnCtrl.h"
#include "game/scripting/EventRotateCamera.h"
#include "game/scripting/EventSetCollider.h"
#include "game/scripting/EventSetParent.h"
#include "game/scripting/EventSetPosition.h"
#include "game/scripting/EventSetRigidbody.h"
#include "game/scripting/EventSetUnitControl.h"
#include "game/scripting/EventTweenPosition.h"
#include "game/scripting/EventTwoEventCycle.h"
#include "game/scripting/EventUnitCtrl.h"
#include "game/scripting/NewBehaviourScript.h"
#include "game/scripting/PanelCoin.h"
#include "game/scripting/ScriptingTypes.h"
#include "game/scripting/StartHide.h"
#include "game/scripting/TriggerCollisionAdv.h"
#include "game/scripting/TriggerCollisionBottom.h"
#include "game/scripting/TriggerCollisionExit.h"
#include "game/scripting/TriggerCollisionLeft.h"
#include "game/scripting/TriggerCollisionRight.h"
#include "game/scripting/TriggerCounter.h"
#include "game/scripting/TriggerLight.h"
#include "game/scripting/TriggerOnDisable.h"
#include "game/scripting/TriggerOnEnable.h"
#include "game/scripting/TriggerOnMouseDown.h"
#include "game/scripting/TriggerOnMousePress.h"
#include "game/scripting/TriggerOnMoveLeft.h"
#include "game/scripting/TriggerOnMoveRight.h"
#include "game/scripting/TriggerOnPause.h"
#include "game/scripting/TriggerOnPausePanelHide.h"
#include "game/scripting/TriggerOnPlayJump.h"
#include "game/scripting/TriggerOnShake.h"
#include "game/scripting/TriggerOnUnitJump.h"
#include "game/scripting/TriggerTimer.h"
#include "game/scripting/ZLevelEditor.h"

namespace {

using engine::Behaviour;
using engine::TypeRegistry;

void RegisterContactTriggers(TypeRegistry& r) {
  r.Register<TriggerCollisionAdv, TriggerBase>("TriggerCollisionAdv")
      .Field("canHitTop", &TriggerCollisionAdv::canHitTop)
      .Field("canHitBottom", &TriggerCollisionAdv::canHitBottom)
      .Field("canHitLeft", &TriggerCollisionAdv::canHitLeft)
      .Field("canHitRight", &TriggerCollisionAdv::canHitRight);
  r.Register<TriggerCollisionBottom, TriggerBase>("TriggerCollisionBottom")
      .Field("targetName", &TriggerCollisionBottom::targetName);
  r.Register<TriggerCollisionExit, TriggerBase>("TriggerCollisionExit")
      .Field("targetName", &TriggerCollisionExit::targetName)
      .Field("targetName2", &TriggerCollisionExit::targetName2);
  r.Register<TriggerCollisionLeft, TriggerBase>("TriggerCollisionLeft")
      .Field("targetName", &TriggerCollisionLeft::targetName);
  r.Register<TriggerCollisionRight, TriggerBase>("TriggerCollisionRight")
      .Field("targetName", &TriggerCollisionRight::targetName);
}

void RegisterCountingAndTimedTriggers(TypeRegistry& r) {
  r.Register<TriggerCounter, TriggerBase>("TriggerCounter")
      .Field("needCount", &TriggerCounter::needCount)
      .Field("curCount", &TriggerCounter::curCount)
      .Method("AddCount1", &TriggerCounter::AddCount1)
      .Method("Judge", &TriggerCounter::Judge);
  r.Register<TriggerLight, TriggerBase>("TriggerLight")
      .Field("redTime", &TriggerLight::redTime)
      .Field("yellowTime", &TriggerLight::yellowTime)
      .Field("greenTime", &TriggerLight::greenTime)
      .Field("redSprite", &TriggerLight::redSprite)
      .Field("yellowSprite", &TriggerLight::yellowSprite)
      .Field("greenSprite", &TriggerLight::greenSprite);
  r.Register<TriggerOnDisable, TriggerBase>("TriggerOnDisable").Field("delayTime", &TriggerOnDisable::delayTime);
  r.Register<TriggerOnEnable, TriggerBase>("TriggerOnEnable").Field("delayTime", &TriggerOnEnable::delayTime);
  r.Register<TriggerTimer, TriggerBase>("TriggerTimer").Field("delayTime", &TriggerTimer::delayTime);
  r.Register<TriggerOnShake, TriggerBase>("TriggerOnShake")
      .Field("newY", &TriggerOnShake::newY)
      .Field("oldY", &TriggerOnShake::oldY)
      .Field("tempY", &TriggerOnShake::tempY)
      .Field("minTriggerValue", &TriggerOnShake::minTriggerValue);
}

void RegisterPointerAndScreenTriggers(TypeRegistry& r) {
  r.Register<TriggerOnMouseDown, TriggerBase>("TriggerOnMouseDown");
  r.Register<TriggerOnMousePress, TriggerBase>("TriggerOnMousePress")
      .Field("m_PressEvent", &TriggerOnMousePress::m_PressEvent)
      .Field("m_EnterEvent", &TriggerOnMousePress::m_EnterEvent)
      .Field("m_ExitEvent", &TriggerOnMousePress::m_ExitEvent)
      .Field("isPress", &TriggerOnMousePress::isPress)
      .Method("TriggerEnterEvent", &TriggerOnMousePress::TriggerEnterEvent)
      .Method("TriggerExitEvent", &TriggerOnMousePress::TriggerExitEvent);
  r.Register<TriggerOnMoveLeft, TriggerBase>("TriggerOnMoveLeft");
  r.Register<TriggerOnMoveRight, TriggerBase>("TriggerOnMoveRight");
  r.Register<TriggerOnPlayJump, TriggerBase>("TriggerOnPlayJump");
  r.Register<TriggerOnPause, TriggerBase>("TriggerOnPause");
  r.Register<TriggerOnPausePanelHide, TriggerBase>("TriggerOnPausePanelHide");
}

void RegisterMotionEvents(TypeRegistry& r) {
  r.Register<EventMoveAdd, Behaviour>("EventMoveAdd")
      .Field("moveAdd", &EventMoveAdd::moveAdd)
      .Field("speed", &EventMoveAdd::speed)
      .Field("playOnStart", &EventMoveAdd::playOnStart)
      .Field("m_FinishEvent", &EventMoveAdd::m_FinishEvent)
      .Field("moveEase", &EventMoveAdd::moveEase)
      .Method("Play", &EventMoveAdd::Play)
      .Method("Stop", &EventMoveAdd::Stop);
  r.Register<EventMoveAddAdv, EventMoveAdd>("EventMoveAddAdv")
      .Method("SetSpeed", &EventMoveAddAdv::SetSpeed)
      .Method("MoveAddX", &EventMoveAddAdv::MoveAddX)
      .Method("MoveAddY", &EventMoveAddAdv::MoveAddY);
  r.Register<EventMoveTo, Behaviour>("EventMoveTo")
      .Field("targetObject", &EventMoveTo::targetObject)
      .Field("pos1", &EventMoveTo::pos1)
      .Field("pos2", &EventMoveTo::pos2)
      .Field("speed", &EventMoveTo::speed)
      .Method("MoveToPos1", &EventMoveTo::MoveToPos1)
      .Method("MoveToPos2", &EventMoveTo::MoveToPos2);
  r.Register<EventTweenPosition, Behaviour>("EventTweenPosition")
      .Field("targetObject", &EventTweenPosition::targetObject)
      .Field("starPos", &EventTweenPosition::starPos)
      .Field("endPos", &EventTweenPosition::endPos)
      .Field("forwardTime", &EventTweenPosition::forwardTime)
      .Field("backwardTime", &EventTweenPosition::backwardTime)
      .Field("forwardEase", &EventTweenPosition::forwardEase)
      .Field("backwardEase", &EventTweenPosition::backwardEase)
      .Field("loop", &EventTweenPosition::loop)
      .Field("playOnStart", &EventTweenPosition::playOnStart)
      .Field("haveCallBack", &EventTweenPosition::haveCallBack)
      .Method("Play", &EventTweenPosition::Play)
      .Method("PlayForward", &EventTweenPosition::PlayForward)
      .Method("PlayBackward", &EventTweenPosition::PlayBackward)
      .Method("GetTweener1", &EventTweenPosition::GetTweener1)
      .Method("GetTweener2", &EventTweenPosition::GetTweener2)
      .Method("OnTweener1Complete", &EventTweenPosition::OnTweener1Complete)
      .Method("OnTweener2Complete", &EventTweenPosition::OnTweener2Complete);
  r.Register<EventAwaysJump, Behaviour>("EventAwaysJump")
      .Method("Jump", &EventAwaysJump::Jump)
      .Method("CallJump", &EventAwaysJump::CallJump)
      .Method("StopJump", &EventAwaysJump::StopJump);
  r.Register<EventUnitCtrl, Behaviour>("EventUnitCtrl")
      .Method("Move", &EventUnitCtrl::Move)
      .Method("Jump", &EventUnitCtrl::Jump);
  r.Register<EventSetUnitControl, Behaviour>("EventSetUnitControl")
      .Field("movent", &EventSetUnitControl::movent)
      .Field("animation", &EventSetUnitControl::animation)
      .Field("mEnable", &EventSetUnitControl::mEnable)
      .Method("Movment", &EventSetUnitControl::Movment)
      .Method("EnableMovment", &EventSetUnitControl::EnableMovment)
      .Method("DisableMovement", &EventSetUnitControl::DisableMovement)
      .Method("Animation", &EventSetUnitControl::Animation)
      .Method("EnableAnimation", &EventSetUnitControl::EnableAnimation)
      .Method("DisableAnimation", &EventSetUnitControl::DisableAnimation);
}

void RegisterObjectEvents(TypeRegistry& r) {
  r.Register<EventCreateObject, Behaviour>("EventCreateObject")
      .Field("prefab", &EventCreateObject::prefab)
      .Field("prefabObject", &EventCreateObject::prefabObject)
      .Field("posTsf", &EventCreateObject::posTsf)
      .Method("CreateObject", &EventCreateObject::CreateObject);
  r.Register<EventObjectShake, Behaviour>("EventObjectShake")
      .Field("shakeV3", &EventObjectShake::shakeV3)
      .Field("targetObj", &EventObjectShake::targetObj)
      .Method("Shake", &EventObjectShake::Shake);
  r.Register<EventPlayAudio, Behaviour>("EventPlayAudio")
      .Field("soundType", &EventPlayAudio::soundType)
      .Method("Play", static_cast<void (EventPlayAudio::*)()>(&EventPlayAudio::Play))
      .Method("PlayLoop", static_cast<void (EventPlayAudio::*)()>(&EventPlayAudio::PlayLoop))
      .Method("PlayByName", &EventPlayAudio::PlayByName)
      .Method("PlayType", &EventPlayAudio::PlayType)
      .Method("PlayLoopType", &EventPlayAudio::PlayLoopType);
  r.Register<EventPlayBtnCtrl, Behaviour>("EventPlayBtnCtrl")
      .Method("CtrlJumpBtn", &EventPlayBtnCtrl::CtrlJumpBtn)
      .Method("CtrlLeftBtn", &EventPlayBtnCtrl::CtrlLeftBtn)
      .Method("CtrlRightBtn", &EventPlayBtnCtrl::CtrlRightBtn)
      .Method("CtrlAllBtn", &EventPlayBtnCtrl::CtrlAllBtn);
  r.Register<EventRotateCamera, Behaviour>("EventRotateCamera")
      .Field("rotateV3", &EventRotateCamera::rotateV3)
      .Field("V180", &EventRotateCamera::V180)
      .Method("RotateCamera", &EventRotateCamera::RotateCamera)
      .Method("SetCameraRotate180", &EventRotateCamera::SetCameraRotate180)
      .Method("SetCameraRotate0", &EventRotateCamera::SetCameraRotate0);
  r.Register<NewBehaviourScript, Behaviour>("NewBehaviourScript")
      .Field("obj", &NewBehaviourScript::obj)
      .Method("SetActive", &NewBehaviourScript::SetActive);
  r.Register<EventSetCollider, Behaviour>("EventSetCollider")
      .Field("mCollider", &EventSetCollider::mCollider)
      .Method("SetCollider", &EventSetCollider::SetCollider);
  r.Register<EventSetRigidbody, Behaviour>("EventSetRigidbody")
      .Field("mRigidbody", &EventSetRigidbody::mRigidbody)
      .Method("SetIsKinematic", &EventSetRigidbody::SetIsKinematic);
}

void RegisterSceneEvents(TypeRegistry& r) {
  using ObjectArg = void (EventSetParent::*)(engine::Transform*);
  using NoArg = void (EventSetParent::*)();
  r.Register<EventSetParent, Behaviour>("EventSetParent")
      .Field("parentTsf", &EventSetParent::parentTsf)
      .Method("SetParent", static_cast<ObjectArg>(&EventSetParent::SetParent))
      .Method("SetUnitParent", static_cast<NoArg>(&EventSetParent::SetParent))
      .Method("SetParentNull", static_cast<ObjectArg>(&EventSetParent::SetParentNull))
      .Method("SetUnitParentNull", static_cast<NoArg>(&EventSetParent::SetParentNull));
  r.Register<EventSetPosition, Behaviour>("EventSetPosition")
      .Field("TSF", &EventSetPosition::TSF)
      .Field("index", &EventSetPosition::index)
      .Method("SetPosition", static_cast<void (EventSetPosition::*)(engine::Transform*)>(&EventSetPosition::SetPosition))
      .Method("SetUnitPosition", static_cast<void (EventSetPosition::*)()>(&EventSetPosition::SetPosition));
  r.Register<EventTwoEventCycle, Behaviour>("EventTwoEventCycle")
      .Field("m_voidOneEvent", &EventTwoEventCycle::m_voidOneEvent)
      .Field("m_voidTwoEvent", &EventTwoEventCycle::m_voidTwoEvent)
      .Field("curIndex", &EventTwoEventCycle::curIndex)
      .Method("TriggerEvent", &EventTwoEventCycle::TriggerEvent);
  r.Register<StartHide, Behaviour>("StartHide");
  r.Register<ZLevelEditor, Behaviour>("ZLevelEditor")
      .Field("uiRoot", &ZLevelEditor::uiRoot)
      .Field("uiBG", &ZLevelEditor::uiBG)
      .Field("unit", &ZLevelEditor::unit)
      .Field("test", &ZLevelEditor::test);
}

}  // namespace

void RegisterToolboxScriptingTypes() {
  TypeRegistry& r = TypeRegistry::Instance();
  if (!r.Find(typeid(TriggerBase))) RegisterScriptingTypes();
  RegisterContactTriggers(r);
  RegisterCountingAndTimedTriggers(r);
  RegisterPointerAndScreenTriggers(r);
  RegisterMotionEvents(r);
  RegisterObjectEvents(r);
  RegisterSceneEvents(r);
  TriggerOnUnitJump::RegisterType(r);
  PanelCoin::RegisterType(r);
}

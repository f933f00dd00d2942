#include "game/scripting/ToolboxScriptingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/EventAwaysJump.h"
#include "game/scripting/EventCreateObject.h"
#include "game/scripting/EventMoveAdd.h"
#include "game/scripting/EventMoveAddAdv.h"
#include "game/scripting/EventMoveTo.h"
#include "game/scripting/EventObjectShake.h"
#include "game/scripting/EventPlayAudio.h"
#include "game/scripting/EventPlayBtnCtrl.h"
#include "game/scripting/EventRestoreSound.h"
#include "game/scripting/EventRotateCamera.h"
#include "game/scripting/EventSetCollider.h"
#include "game/scripting/EventSetParent.h"
#include "game/scripting/EventSetPosition.h"
#include "game/scripting/EventSetRigidbody.h"
#include "game/scripting/EventSetUnitCanControl.h"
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
#include "game/scripting/TriggerIdle.h"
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

void RegisterToolboxScriptingTypes() {
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  if (!r.Find(typeid(TriggerBase))) RegisterScriptingTypes();
  // Contact triggers.
  TriggerCollisionAdv::RegisterType(r);
  TriggerCollisionBottom::RegisterType(r);
  TriggerCollisionExit::RegisterType(r);
  TriggerCollisionLeft::RegisterType(r);
  TriggerCollisionRight::RegisterType(r);
  // Counting and timed triggers.
  TriggerCounter::RegisterType(r);
  TriggerLight::RegisterType(r);
  TriggerOnDisable::RegisterType(r);
  TriggerOnEnable::RegisterType(r);
  TriggerTimer::RegisterType(r);
  TriggerOnShake::RegisterType(r);
  // Pointer and screen-button triggers.
  TriggerOnMouseDown::RegisterType(r);
  TriggerOnMousePress::RegisterType(r);
  TriggerOnMoveLeft::RegisterType(r);
  TriggerOnMoveRight::RegisterType(r);
  TriggerOnPlayJump::RegisterType(r);
  TriggerOnPause::RegisterType(r);
  TriggerOnPausePanelHide::RegisterType(r);
  // Motion events.
  EventMoveAdd::RegisterType(r);
  EventMoveAddAdv::RegisterType(r);
  EventMoveTo::RegisterType(r);
  EventTweenPosition::RegisterType(r);
  EventAwaysJump::RegisterType(r);
  EventUnitCtrl::RegisterType(r);
  EventSetUnitControl::RegisterType(r);
  // Object events.
  EventCreateObject::RegisterType(r);
  EventObjectShake::RegisterType(r);
  EventPlayAudio::RegisterType(r);
  EventRestoreSound::RegisterType(r);
  EventPlayBtnCtrl::RegisterType(r);
  EventRotateCamera::RegisterType(r);
  NewBehaviourScript::RegisterType(r);
  EventSetCollider::RegisterType(r);
  EventSetRigidbody::RegisterType(r);
  // Scene events.
  EventSetParent::RegisterType(r);
  EventSetPosition::RegisterType(r);
  EventTwoEventCycle::RegisterType(r);
  StartHide::RegisterType(r);
  ZLevelEditor::RegisterType(r);
  // Unit and idle triggers, unit control.
  TriggerOnUnitJump::RegisterType(r);
  TriggerIdle::RegisterType(r);
  EventSetUnitCanControl::RegisterType(r);
  PanelCoin::RegisterType(r);
}

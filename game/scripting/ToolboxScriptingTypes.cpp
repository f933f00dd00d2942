/*
 * Enters the toolbox's trigger and event classes into the shared TypeRegistry through one static
 * RegisterType call per class. Each class describes its own name, parent, fields and methods, so
 * this code only decides what is registered and when. The trigger kinds name TriggerBase as their
 * parent, so the base has to be in the registry before the first of them; a lookup at the top sees
 * to that.
 */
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

// Adding a class to the toolbox takes its include and one call here, placed after the TriggerBase
// check. The registrations have no guard of their own, so each call of this function runs them all
// again.
void RegisterToolboxScriptingTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  // The lookup goes by C++ type, not by registered name. When TriggerBase is absent,
  // RegisterScriptingTypes runs first; when it is present that call is skipped, so the base types
  // are not registered a second time from here.
  if (!registry.Find(typeid(TriggerBase))) RegisterScriptingTypes();
  // Contact triggers.
  TriggerCollisionAdv::RegisterType(registry);
  // The bottom, exit, left and right kinds derive straight from TriggerBase, not from
  // TriggerCollision, so they can stand in any order among themselves.
  TriggerCollisionBottom::RegisterType(registry);
  TriggerCollisionExit::RegisterType(registry);
  TriggerCollisionLeft::RegisterType(registry);
  TriggerCollisionRight::RegisterType(registry);
  // Counting and timed triggers.
  TriggerCounter::RegisterType(registry);
  // TriggerLight needs a coroutine runner when it initialises, while the disable and enable kinds
  // schedule their firing through DelayedFire.
  TriggerLight::RegisterType(registry);
  TriggerOnDisable::RegisterType(registry);
  TriggerOnEnable::RegisterType(registry);
  TriggerTimer::RegisterType(registry);
  TriggerOnShake::RegisterType(registry);
  // Pointer and screen-button triggers.
  TriggerOnMouseDown::RegisterType(registry);
  // Unlike TriggerOnMouseDown, which uses the base hooks alone, this kind registers hooks of its
  // own for press, hold and release.
  TriggerOnMousePress::RegisterType(registry);
  TriggerOnMoveLeft::RegisterType(registry);
  TriggerOnMoveRight::RegisterType(registry);
  TriggerOnPlayJump::RegisterType(registry);
  TriggerOnPause::RegisterType(registry);
  TriggerOnPausePanelHide::RegisterType(registry);
  // Motion events.
  EventMoveAdd::RegisterType(registry);
  EventMoveAddAdv::RegisterType(registry);
  EventMoveTo::RegisterType(registry);
  EventTweenPosition::RegisterType(registry);
  EventAwaysJump::RegisterType(registry);
  EventUnitCtrl::RegisterType(registry);
  EventSetUnitControl::RegisterType(registry);
  // Object events.
  EventCreateObject::RegisterType(registry);
  EventObjectShake::RegisterType(registry);
  EventPlayAudio::RegisterType(registry);
  EventRestoreSound::RegisterType(registry);
  EventPlayBtnCtrl::RegisterType(registry);
  EventRotateCamera::RegisterType(registry);
  NewBehaviourScript::RegisterType(registry);
  EventSetCollider::RegisterType(registry);
  EventSetRigidbody::RegisterType(registry);
  // Scene events.
  EventSetParent::RegisterType(registry);
  EventSetPosition::RegisterType(registry);
  EventTwoEventCycle::RegisterType(registry);
  // StartHide is no trigger: it registers engine::Behaviour as its parent and so does not depend
  // on the TriggerBase check.
  StartHide::RegisterType(registry);
  ZLevelEditor::RegisterType(registry);
  // Unit and idle triggers, unit control.
  TriggerOnUnitJump::RegisterType(registry);
  TriggerIdle::RegisterType(registry);
  EventSetUnitCanControl::RegisterType(registry);
  PanelCoin::RegisterType(registry);
}

#include "game/puzzles/PuzzleTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/AdjustPosition.h"
#include "game/puzzles/BrickPrice.h"
#include "game/puzzles/BrokenBrick.h"
#include "game/puzzles/DragClock.h"
#include "game/puzzles/DragObject.h"
#include "game/puzzles/DragObjectAdvance.h"
#include "game/puzzles/DragObjectY.h"
#include "game/puzzles/DrawPlanks.h"
#include "game/puzzles/EAdjustPosition.h"
#include "game/puzzles/GizmosSphere.h"
#include "game/puzzles/L4Button.h"
#include "game/puzzles/L9ClickButton.h"
#include "game/puzzles/LNumber.h"
#include "game/puzzles/LTime.h"
#include "game/puzzles/L_3Ice.h"
#include "game/puzzles/L_3IceItem.h"
#include "game/puzzles/L_Puzzle.h"
#include "game/puzzles/MoreTime.h"
#include "game/puzzles/ShakePhoneLevelCtrl.h"
#include "game/puzzles/ShakePhoneLevelItem.h"

namespace {

void RegisterDragTypes(engine::TypeRegistry& r) {
  r.Register<DragObjectBase, engine::Behaviour>("DragObjectBase")
      .Field("offset", &DragObjectBase::offset)
      .Field("curCamera", &DragObjectBase::curCamera);
  r.Register<DragObject, DragObjectBase>("DragObject")
      .Field("edgeLeftX", &DragObject::edgeLeftX)
      .Field("edgeRightX", &DragObject::edgeRightX);
  r.Register<DragObjectY, DragObjectBase>("DragObjectY")
      .Field("edgeBottomY", &DragObjectY::edgeBottomY)
      .Field("edgeTopY", &DragObjectY::edgeTopY);
  r.Register<DragObjectAdvance, DragObjectBase>("DragObjectAdvance")
      .Field("closed", &DragObjectAdvance::closed)
      .Method("Close", &DragObjectAdvance::Close);
  r.Register<DragClock, engine::Behaviour>("DragClock")
      .Field("m_voidEvent", &DragClock::m_voidEvent)
      .Field("m_TriggerHourEvent", &DragClock::m_TriggerHourEvent)
      .Field("triggerEventCount", &DragClock::triggerEventCount)
      .Field("curEventCount", &DragClock::curEventCount)
      .Field("needRounds", &DragClock::needRounds)
      .Field("hourObject", &DragClock::hourObject)
      .Field("minuteObject", &DragClock::minuteObject)
      .Field("baseAngle", &DragClock::baseAngle)
      .Field("lastAng", &DragClock::lastAng)
      .Field("lastMinAng", &DragClock::lastMinAng)
      .Field("curHour", &DragClock::curHour);
}

void RegisterLockTypes(engine::TypeRegistry& r) {
  r.Register<L4Button, engine::Behaviour>("L4Button")
      .Field("normalColor", &L4Button::normalColor)
      .Field("activeColor", &L4Button::activeColor)
      .Field("bigSRList", &L4Button::bigSRList)
      .Field("smaSRList", &L4Button::smaSRList)
      .Field("num1", &L4Button::num1)
      .Field("num2", &L4Button::num2)
      .Field("num3", &L4Button::num3)
      .Field("num4", &L4Button::num4)
      .Field("targetNum1", &L4Button::targetNum1)
      .Field("targetNum2", &L4Button::targetNum2)
      .Field("targetNum3", &L4Button::targetNum3)
      .Field("targetNum4", &L4Button::targetNum4)
      .Field("result", &L4Button::result)
      .Field("doorObject", &L4Button::doorObject)
      .Field("targetObject", &L4Button::targetObject)
      .Method("AddNumber", &L4Button::AddNumber);
  r.Register<L9ClickButton, engine::Behaviour>("L9ClickButton")
      .Field("normalColor", &L9ClickButton::normalColor)
      .Field("btnList", &L9ClickButton::btnList)
      .Field("imageList", &L9ClickButton::imageList)
      .Field("result", &L9ClickButton::result)
      .Field("doorObject", &L9ClickButton::doorObject)
      .Field("targetObject", &L9ClickButton::targetObject)
      .Method("BtnClick", &L9ClickButton::BtnClick)
      .Method("UpdateLights", &L9ClickButton::UpdateLights);
  r.Register<LNumber, engine::Behaviour>("LNumber")
      .Field("number1", &LNumber::number1)
      .Field("number2", &LNumber::number2)
      .Field("textMesh1", &LNumber::textMesh1)
      .Field("textMesh2", &LNumber::textMesh2)
      .Field("textMesh", &LNumber::textMesh)
      .Field("targetNumber1", &LNumber::targetNumber1)
      .Field("targetNumber2", &LNumber::targetNumber2)
      .Field("tempStr", &LNumber::tempStr)
      .Field("isFinish", &LNumber::isFinish)
      .Field("doorObject", &LNumber::doorObject)
      .Field("targetObject", &LNumber::targetObject)
      .Method("AddNumber1", &LNumber::AddNumber1)
      .Method("AddNumber2", &LNumber::AddNumber2)
      .Method("Refresh", &LNumber::Refresh);
  r.Register<LTime, engine::Behaviour>("LTime")
      .Field("tm1", &LTime::tm1)
      .Field("tm2", &LTime::tm2)
      .Field("tm3", &LTime::tm3)
      .Field("tm4", &LTime::tm4)
      .Field("num1", &LTime::num1)
      .Field("num2", &LTime::num2)
      .Field("num3", &LTime::num3)
      .Field("num4", &LTime::num4)
      .Field("targetObject", &LTime::targetObject)
      .Field("doorObject", &LTime::doorObject)
      .Field("result", &LTime::result)
      .Method("AddNumber1", &LTime::AddNumber1)
      .Method("AddNumber2", &LTime::AddNumber2)
      .Method("AddNumber3", &LTime::AddNumber3)
      .Method("AddNumber4", &LTime::AddNumber4)
      .Method("Refresh", &LTime::Refresh);
}

void RegisterTimedTypes(engine::TypeRegistry& r) {
  r.Register<L_3IceItem, engine::Behaviour>("L_3IceItem")
      .Field("needTime", &L_3IceItem::needTime)
      .Field("curTime", &L_3IceItem::curTime)
      .Field("triggerEvent", &L_3IceItem::triggerEvent)
      .Field("isPress", &L_3IceItem::isPress)
      .Method("AddTime", &L_3IceItem::AddTime)
      .Method("ClearTime", &L_3IceItem::ClearTime);
  r.Register<L_3Ice, engine::Behaviour>("L_3Ice")
      .Field("bigIce", &L_3Ice::bigIce)
      .Field("middleIce", &L_3Ice::middleIce)
      .Field("smallIce", &L_3Ice::smallIce);
  r.Register<MoreTime, engine::Behaviour>("MoreTime")
      .Field("delayTime", &MoreTime::delayTime)
      .Field("curTime", &MoreTime::curTime)
      .Field("timeOutEvent", &MoreTime::timeOutEvent)
      .Field("cdRoot", &MoreTime::cdRoot)
      .Field("cdText", &MoreTime::cdText)
      .Method("StartTimer", &MoreTime::StartTimer)
      .Method("TriggerEvent", &MoreTime::TriggerEvent)
      .Method("ClearTimer", &MoreTime::ClearTimer);
  r.Register<ShakePhoneLevelItem, engine::Behaviour>("ShakePhoneLevelItem")
      .Field("rig2D", &ShakePhoneLevelItem::rig2D)
      .Field("boxCoolider2D", &ShakePhoneLevelItem::boxCoolider2D)
      .Method("OnShake", &ShakePhoneLevelItem::OnShake);
  r.Register<ShakePhoneLevelCtrl, engine::Behaviour>("ShakePhoneLevelCtrl")
      .Field("itemList", &ShakePhoneLevelCtrl::itemList)
      .Method("OnShake", &ShakePhoneLevelCtrl::OnShake);
  r.Register<L_Puzzle, engine::Behaviour>("L_Puzzle")
      .Field("tsfList", &L_Puzzle::tsfList)
      .Field("indexList", &L_Puzzle::indexList)
      .Field("targetIndexList", &L_Puzzle::targetIndexList)
      .Field("isRight", &L_Puzzle::isRight)
      .Field("rightEvent", &L_Puzzle::rightEvent)
      .Method("AddRotate", &L_Puzzle::AddRotate);
}

void RegisterPropTypes(engine::TypeRegistry& r) {
  r.Register<BrickPrice, engine::Behaviour>("BrickPrice")
      .Field("m_rigidbody2D", &BrickPrice::m_rigidbody2D)
      .Field("desTime", &BrickPrice::desTime);
  r.Register<BrokenBrick, engine::Behaviour>("BrokenBrick")
      .Field("priceList", &BrokenBrick::priceList)
      .Field("velList", &BrokenBrick::velList)
      .Method("Broken", &BrokenBrick::Broken);
  r.RegisterEnum<EAdjustPosition>("EAdjustPosition", {{"TOP", EAdjustPosition::TOP},
                                                      {"BOTTOM", EAdjustPosition::BOTTOM},
                                                      {"LEFT", EAdjustPosition::LEFT},
                                                      {"RIGHT", EAdjustPosition::RIGHT}});
  r.Register<AdjustPosition, engine::Behaviour>("AdjustPosition")
      .Field("ePosition", &AdjustPosition::ePosition)
      .Field("offset", &AdjustPosition::offset)
      .Method("SetPosition", &AdjustPosition::SetPosition);
  r.Register<GizmosSphere, engine::WorldRenderer>("GizmosSphere")
      .Field("color", &GizmosSphere::color)
      .Field("size", &GizmosSphere::size);
}

}  // namespace

void RegisterPuzzleTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  RegisterDragTypes(r);
  RegisterLockTypes(r);
  RegisterTimedTypes(r);
  RegisterPropTypes(r);
  DrawPlanks::RegisterType(r);
}

/*
 * Steps four digits, shows them and compares them as text with the local clock. Each press method
 * changes its own digit and calls Refresh, which reads the clock anew, so the code that opens the
 * lock changes from minute to minute. Once result is set, Refresh does nothing.
 */
#include "game/puzzles/LTime.h"

#include <fmt/format.h>

#include "core/LocalClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/LockDoor.h"

std::string LTime::TwoDigits(std::int32_t value) { return fmt::format("{:02}", value); }

std::int32_t LTime::TwelveHour(std::int32_t hour24) {
  // Hours 0 and 12 both leave remainder 0 and become 12; 15 becomes 3.
  const std::int32_t h = hour24 % 12;
  return h == 0 ? 12 : h;
}

void LTime::AddNumber1() {
  num1 = NextDigit(num1);
  Refresh();
}
void LTime::AddNumber2() {
  num2 = NextDigit(num2);
  Refresh();
}
void LTime::AddNumber3() {
  num3 = NextDigit(num3);
  Refresh();
}
void LTime::AddNumber4() {
  num4 = NextDigit(num4);
  Refresh();
}

void LTime::Refresh() {
  if (result) return;
  const std::string d1 = std::to_string(num1), d2 = std::to_string(num2);
  const std::string d3 = std::to_string(num3), d4 = std::to_string(num4);
  if (tm1) tm1->text = d1;
  if (tm2) tm2->text = d2;
  if (tm3) tm3->text = d3;
  if (tm4) tm4->text = d4;
  // Read once, so that hour and minute belong to the same moment.
  const DateTime now = LocalClock::Now();
  const std::string hour = d1 + d2;
  // At 21:07 the digits 0 9 0 7 match: "09" is not "21" but equals the 12-hour form, and "07" is
  // the padded minute. Without padding, single-digit values could not equal a two-character text.
  const bool hourShown = hour == TwoDigits(now.hour) || hour == TwoDigits(TwelveHour(now.hour));
  if (hourShown && d3 + d4 == TwoDigits(now.minute)) {
    LockDoor::Open(doorObject, targetObject, LockDoor::Order::TargetFirst);
    result = true;
  }
}

void LTime::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LTime, engine::Behaviour>("LTime")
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

#pragma once
// Four-digit lock that opens when its digits spell the current local time "HHMM"
// (LocalClock; tm1 tm2 the hour, tm3 tm4 the minute, each two digits), the hour as a
// 24-hour or as a 12-hour clock shows it (15:40 also as 03:40, 00:10 as 12:10), since
// the player reads it off the device in whichever form that one uses. The time is
// compared only when a digit is pressed (AddNumber1..4: 0 -> ... -> 9 -> 0); the lock
// never opens by itself as the clock moves on. Opens once; afterwards presses change
// the digits but nothing is shown or judged.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LTime : public engine::Behaviour {
 public:
  // The hour on a 12-hour clock: 1..12.
  static std::int32_t TwelveHour(std::int32_t hour24);

  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::TextMesh> tm1;
  engine::Ref<engine::TextMesh> tm2;
  engine::Ref<engine::TextMesh> tm3;
  engine::Ref<engine::TextMesh> tm4;
  std::int32_t num1 = 0;
  std::int32_t num2 = 0;
  std::int32_t num3 = 0;
  std::int32_t num4 = 0;
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::GameObject> doorObject;
  bool result = false;

  void AddNumber1();
  void AddNumber2();
  void AddNumber3();
  void AddNumber4();
  void Refresh();

  static std::int32_t NextDigit(std::int32_t digit) { return digit >= 9 ? 0 : digit + 1; }
  // "05" for 5, "14" for 14.
  static std::string TwoDigits(std::int32_t value);
};

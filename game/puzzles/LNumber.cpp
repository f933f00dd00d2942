/*
 * Steps two digits, writes them to up to three texts and opens the door when both match. Either
 * press method changes its digit first and then calls Refresh, which does the display and the
 * judging together. isFinish stops Refresh, not the stepping.
 */
#include "game/puzzles/LNumber.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/LockDoor.h"

std::string LNumber::DigitText(std::int32_t digit) {
  return digit == kUnset ? "?" : std::to_string(digit);
}

void LNumber::AddNumber1() {
  number1 = NextDigit(number1);
  Refresh();
}

void LNumber::AddNumber2() {
  number2 = NextDigit(number2);
  Refresh();
}

void LNumber::Refresh() {
  if (isFinish) return;
  const std::string first = DigitText(number1);
  const std::string second = DigitText(number2);
  // Each text is optional; an unset reference only leaves out that display.
  if (textMesh1) textMesh1->text = first;
  if (textMesh2) textMesh2->text = second;
  if (textMesh) {
    try {
      // tempStr is data, so its format can be checked only at run time. With "({0}{1})", digits 3
      // and unset give "(3?)".
      textMesh->text = fmt::format(fmt::runtime(tempStr), first, second);
    } catch (const fmt::format_error& e) {
      engine::Log::Error("{}: LNumber field 'tempStr' \"{}\" is not a valid format: {}",
                         gameObject()->Path(), tempStr, e.what());
      // A malformed format is logged and the bare digits are shown, so the exception does not
      // leave Refresh and the judging below still runs.
      textMesh->text = first + second;
    }
  }
  // An unset digit is -1, so it cannot match a target of 0..9.
  if (number1 == targetNumber1 && number2 == targetNumber2) {
    LockDoor::Open(doorObject, targetObject, LockDoor::Order::DoorFirst);
    isFinish = true;
  }
}

void LNumber::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LNumber, engine::Behaviour>("LNumber")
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
}

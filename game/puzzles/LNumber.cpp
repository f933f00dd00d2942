#include "game/puzzles/LNumber.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/puzzles/LockDoor.h"

std::string LNumber::DigitText(std::int32_t digit) { return digit == kUnset ? "?" : std::to_string(digit); }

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
  if (textMesh1) textMesh1->text = first;
  if (textMesh2) textMesh2->text = second;
  if (textMesh) {
    try {
      textMesh->text = fmt::format(fmt::runtime(tempStr), first, second);
    } catch (const fmt::format_error& e) {
      engine::Log::Error("{}: LNumber field 'tempStr' \"{}\" is not a valid format: {}", gameObject()->Path(),
                         tempStr, e.what());
      textMesh->text = first + second;
    }
  }
  if (number1 == targetNumber1 && number2 == targetNumber2) {
    LockDoor::Open(doorObject, targetObject, LockDoor::Order::DoorFirst);
    isFinish = true;
  }
}

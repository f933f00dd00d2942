#pragma once
// Two-digit lock on 3D texts. Each digit starts unset (-1, shown "?") and steps
// 0 -> 1 -> ... -> 9 -> 0 on AddNumber1 / AddNumber2 (an unset digit becomes 0).
// textMesh shows tempStr with the two digit texts as {0} and {1}. Opens once when the
// digits equal targetNumber1 and targetNumber2; afterwards presses still change the
// digits but nothing is shown or judged. The displays keep the template's text until
// the first press.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LNumber : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr std::int32_t kUnset = -1;

  std::int32_t number1 = kUnset;
  std::int32_t number2 = kUnset;
  engine::Ref<engine::TextMesh> textMesh1;
  engine::Ref<engine::TextMesh> textMesh2;
  engine::Ref<engine::TextMesh> textMesh;
  std::int32_t targetNumber1 = 3;
  std::int32_t targetNumber2 = 9;
  std::string tempStr = "({0}{1})";
  bool isFinish = false;
  engine::Ref<engine::GameObject> doorObject;
  engine::Ref<engine::GameObject> targetObject;

  void AddNumber1();
  void AddNumber2();
  void Refresh();

  // "?" for an unset digit, else the digit in decimal.
  static std::string DigitText(std::int32_t digit);
  static std::int32_t NextDigit(std::int32_t digit) {
    return (digit == 9 || digit < 0) ? 0 : digit + 1;
  }
};

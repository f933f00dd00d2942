#pragma once
// The player unit's mover: BaseMovement plus keyboard steering on desktop (every
// build; phones steer through the play screen's buttons). Non-player characters may
// reuse it with isNpc set (no keyboard, no result pose).
//
// Keys are engine key names (engine/input/KeyNames.h), editor-settable; the player's
// comfort settings may replace m_Left0, m_Right0 and m_Jump1 (Space), the main keys. With both
// directions held the one pressed later wins; pressed in the same frame they cancel.
// A jump key or the right mouse button going down jumps; going up switches to the
// falling gravity at once, cutting the jump short. A gamepad steers the same way:
// d-pad or left stick to walk, A to jump (held for a higher jump). While a screen
// that takes the focus (pause, hint, result) is over the level the unit stands.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/character/BaseMovement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UnitMovement : public BaseMovement {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool isNpc = false;
  std::string m_Left0 = "Left";
  std::string m_Left1 = "A";
  std::string m_Right0 = "Right";
  std::string m_Right1 = "D";
  std::string m_Jump0 = "P";
  std::string m_Jump1 = "Space";
  std::string m_Jump2 = "W";
  std::string m_Jump3 = "Up";
  float prevLTime = -1.f;  // game time a left key went down; -1 while none is held
  float prevRTime = -1.f;  // the same for the right keys
  // The drag component that lets a finger drag the unit; the play screen enables it
  // only in levels that allow it.
  engine::Ref<engine::Behaviour> dragObject;

  void Update() override;

  // True where a keyboard exists (every platform but the phones).
  static bool HasKeyboard();

 private:
  // Returns false when the frame must end here (not in the Game state).
  bool ReadKeyboard();
  float ReadDirection(float now);
  void ReadJumpKeys();

  bool steeringBlocked_ = false;
};

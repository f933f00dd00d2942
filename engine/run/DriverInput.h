#pragma once
// Turns driver targets and gestures into injected input: where a UI element or a
// world object is on the screen, and the frames of a click, tap, drag or circle
// (driver tasks: a command co_awaits them).
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/run/DriverTask.h"

namespace engine {

class GameObject;
class ScriptDriver;

class DriverInput {
 public:
  // Screen pixels (origin bottom-left) of a UI element's centre or of a world
  // object's position through the main camera; nullopt with `error` set otherwise.
  static std::optional<glm::vec2> ScreenPositionOf(GameObject& target, std::string& error);
  // World units to screen pixels at the target's depth (for drags).
  static std::optional<glm::vec2> ScreenDeltaOf(GameObject& target, glm::vec2 worldDelta,
                                                std::string& error);

  // Mouse press and release at a point, one frame each.
  // The mouse over `screen`, then `notches` of the wheel (+ away from the player,
  // scrolling up), one frame.
  static DriverTask<> Wheel(ScriptDriver& driver, glm::vec2 screen, float notches);
  static DriverTask<> Click(ScriptDriver& driver, glm::vec2 screen);
  // Press at `from`, move linearly to `from + delta` over `seconds`, release.
  static DriverTask<> Drag(ScriptDriver& driver, glm::vec2 from, glm::vec2 delta, float seconds);
  // Press beside `centre` at `radius` pixels, go round it `turns` times, release.
  static DriverTask<> Circle(ScriptDriver& driver, glm::vec2 centre, float radius, float turns,
                             float seconds, bool clockwise);
};

}  // namespace engine

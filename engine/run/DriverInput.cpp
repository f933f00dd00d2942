/*
 * Plays scripted mouse gestures into the InputSystem and finds where on the screen to aim them.
 * The two lookups return nullopt with `error` filled in when they need a main camera and there is
 * none. The gestures are coroutines: they inject events, then let the driver run a frame before
 * the next step, and each press is paired with a release. The driver must outlive the task, which
 * holds it by reference.
 */
#include "engine/run/DriverInput.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/run/ScriptDriver.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {
namespace {

constexpr int kMouse = PointerEventData::kMouseLeftId;

InputSystem* InputOf(ScriptDriver& driver) { return driver.engine().Find<InputSystem>(); }

// At least 1, since Drag and Circle divide by the count.
int FramesFor(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds / ScriptDriver::kFrameSeconds)));
}

}  // namespace

std::optional<glm::vec2> DriverInput::ScreenPositionOf(GameObject& target, std::string& error) {
  // Canvas objects are placed by their rectangle's centre and need no camera; all else goes
  // through the main one.
  auto* rect = dynamic_cast<RectTransform*>(target.transform());
  if (rect && target.GetComponentInParent<Canvas>())
    return UiGeometry::ScreenBounds(*rect).center();
  Camera* camera = Camera::main();
  if (!camera) {
    error = "no camera to find '" + target.name() + "' on the screen";
    return std::nullopt;
  }
  glm::vec3 s = camera->WorldToScreenPoint(target.transform()->position());
  return glm::vec2(s.x, s.y);
}

std::optional<glm::vec2> DriverInput::ScreenDeltaOf(GameObject& target, glm::vec2 worldDelta,
                                                    std::string& error) {
  Camera* camera = Camera::main();
  if (!camera) {
    error = "no camera to convert the drag";
    return std::nullopt;
  }
  // Projects the target's position and the shifted one and takes the difference, so the result
  // holds at the target's own depth.
  glm::vec3 p = target.transform()->position();
  glm::vec3 a = camera->WorldToScreenPoint(p);
  glm::vec3 b = camera->WorldToScreenPoint(p + glm::vec3(worldDelta, 0.f));
  return glm::vec2(b.x - a.x, b.y - a.y);
}

DriverTask<> DriverInput::Wheel(ScriptDriver& driver, glm::vec2 screen, float notches) {
  InputSystem* input = InputOf(driver);
  input->InjectMouseMove(screen);
  input->InjectScroll({0.f, notches});
  co_await driver.RunFrames(1);
}

DriverTask<> DriverInput::Click(ScriptDriver& driver, glm::vec2 screen) {
  InputSystem* input = InputOf(driver);
  // The pointer is moved there before the press, and a frame runs between press and release to
  // keep them apart.
  input->InjectPointer(kMouse, TouchPhase::Moved, screen);
  input->InjectPointer(kMouse, TouchPhase::Began, screen);
  co_await driver.RunFrames(1);
  input->InjectPointer(kMouse, TouchPhase::Ended, screen);
  co_await driver.RunFrames(1);
}

DriverTask<> DriverInput::Drag(ScriptDriver& driver, glm::vec2 from, glm::vec2 delta,
                               float seconds) {
  InputSystem* input = InputOf(driver);
  input->InjectPointer(kMouse, TouchPhase::Moved, from);
  input->InjectPointer(kMouse, TouchPhase::Began, from);
  co_await driver.RunFrames(1);
  const int frames = FramesFor(seconds);
  // Starts at 1 because the press was already at `from`: over 4 frames a delta of 100 moves to 25,
  // 50, 75 and 100, where the release follows.
  for (int i = 1; i <= frames; ++i) {
    input->InjectPointer(kMouse, TouchPhase::Moved,
                         from + delta * (static_cast<float>(i) / frames));
    co_await driver.RunFrames(1);
  }
  input->InjectPointer(kMouse, TouchPhase::Ended, from + delta);
  co_await driver.RunFrames(1);
}

DriverTask<> DriverInput::Circle(ScriptDriver& driver, glm::vec2 centre, float radius, float turns,
                                 float seconds, bool clockwise) {
  InputSystem* input = InputOf(driver);
  auto at = [&](float angle) {
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
  };
  // Positive angles run anticlockwise with y up, hence the minus.
  const float total = turns * 2.f * 3.14159265f * (clockwise ? -1.f : 1.f);
  input->InjectPointer(kMouse, TouchPhase::Moved, at(0.f));
  input->InjectPointer(kMouse, TouchPhase::Began, at(0.f));
  co_await driver.RunFrames(1);
  // At least 12 samples a turn, so no step skips past half a turn.
  const int frames =
      std::max(FramesFor(seconds), static_cast<int>(std::ceil(std::abs(turns) * 12)));
  // Two turns take at least 24 frames, 30 degrees apart, even if `seconds` asks for fewer.
  for (int i = 1; i <= frames; ++i) {
    input->InjectPointer(kMouse, TouchPhase::Moved, at(total * static_cast<float>(i) / frames));
    co_await driver.RunFrames(1);
  }
  input->InjectPointer(kMouse, TouchPhase::Ended, at(total));
  co_await driver.RunFrames(1);
}

}  // namespace engine

/*
 * Registers the script commands that drive and check the engine: injected input, preferences,
 * expectations, screenshots, scene loads and waits. A handler checks its words and numbers, looks
 * up its target, then acts; a refused line is reported through d.Fail with the line itself.
 * Commands that must let game frames pass are coroutines given to RegisterStepping, and the others
 * run to their end within one call. The small helpers at the top fail the line themselves and
 * return an empty result, so a caller only has to stop. The handlers keep no state between lines:
 * what lasts is in the input system, the preferences, the scenes and the driver.
 */
#include "engine/run/EngineCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/run/DriverInput.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptNumbers.h"
#include "engine/run/TextFit.h"
#include "engine/widgets/HyperText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {
namespace {

// 12 frames a turn at the least: 9000 turns fill the 108000 frames of an hour.
constexpr float kMaxCircleTurns = 9000.f;

// The number readers: each keeps the reason a number word was refused in `problem`
// (the first one of a line wins), for the line's error.
bool ParseFloat(const std::string& s, float& out, std::string& problem) {
  // The reason goes to a local first, so that a second number on the same line cannot overwrite
  // the reason kept for the first.
  std::string why;
  bool ok = ScriptNumbers::Float(s, out, why);
  if (problem.empty()) problem = why;
  return ok;
}

bool ParseSeconds(const std::string& s, float& out, std::string& problem) {
  std::string why;
  bool ok = ScriptNumbers::Seconds(s, out, why);
  if (problem.empty()) problem = why;
  return ok;
}

// `max` is the largest 32-bit int unless the caller lowers it, as `frames` does. No lower limit is
// passed on, so callers that refuse negative numbers test for them afterwards.
bool ParseInt(const std::string& s, int& out, std::string& problem, int max = 2147483647) {
  std::string why;
  bool ok = ScriptNumbers::Int(s, out, why, max);
  if (problem.empty()) problem = why;
  return ok;
}

// Fails the line with its usage, and why a number was refused when one was.
void FailNumbers(ScriptDriver& d, const ScriptLine& line, const std::string& usage,
                 const std::string& problem) {
  // `problem` can be empty here when the caller refused a number that did parse, such as a
  // negative finger id; the usage then stands alone.
  d.Fail(line, problem.empty() ? usage : usage + ": " + problem);
}

// `count` includes the command's own words: "key down|up NAME" is 3 and "expect pref KEY VALUE" is
// 4. On false the line has already failed, so the caller just returns.
bool ExpectWords(ScriptDriver& d, const ScriptLine& line, std::size_t count, const char* usage) {
  if (line.size() == count) return true;
  d.Fail(line, std::string("usage: ") + usage);
  return false;
}

// Null means that the line has already failed with the driver's reason; a caller must return
// without failing it again.
GameObject* Target(ScriptDriver& d, const ScriptLine& line, const std::string& name) {
  std::string error;
  GameObject* target = d.ResolveTarget(name, error);
  if (!target) d.Fail(line, error);
  return target;
}

// Same contract as Target: an empty result has already failed the line.
std::optional<glm::vec2> ScreenOf(ScriptDriver& d, const ScriptLine& line, GameObject& target) {
  std::string error;
  auto point = DriverInput::ScreenPositionOf(target, error);
  if (!point) d.Fail(line, error);
  return point;
}

// The screen rectangle of a UI element, or nothing (the line failed) for another object.
std::optional<Rect> UiBoundsOf(ScriptDriver& d, const ScriptLine& line, const std::string& name) {
  GameObject* target = Target(d, line, name);
  if (!target) return std::nullopt;
  // Having a RectTransform is what makes an object a UI element here.
  auto* rect = dynamic_cast<RectTransform*>(target->transform());
  if (!rect) {
    d.Fail(line, "'" + name + "' is not a UI element");
    return std::nullopt;
  }
  return UiGeometry::ScreenBounds(*rect);
}

// The screen rectangle round the drawn sprites of a world object and its active
// children (the player unit's picture is on a child), or nothing when none draws.
std::optional<Rect> SpriteBoundsOf(GameObject& target) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  std::vector<SpriteRenderer*> renderers;
  target.GetComponentsInChildren<SpriteRenderer>(renderers);
  std::optional<glm::vec2> low, high;
  for (SpriteRenderer* renderer : renderers) {
    // A renderer that draws nothing is left out, or its bare origin would stretch the rectangle to
    // a point where nothing is seen.
    if (!renderer->isActiveAndEnabled() || renderer->DrawnSize() == glm::vec2(0.f)) continue;
    const glm::vec2 origin = renderer->LocalOrigin(), size = renderer->DrawnSize();
    // All four corners are projected because a turned or mirrored object can have any of them as
    // its extreme. With a quarter turn, for example, the corner that was lower right locally may
    // end up highest on the screen.
    for (glm::vec2 corner : {origin, origin + glm::vec2(size.x, 0.f),
                             origin + glm::vec2(0.f, size.y), origin + size}) {
      const glm::vec3 screen =
          camera->WorldToScreenPoint(renderer->transform()->TransformPoint(glm::vec3(corner, 0.f)));
      // The first corner starts both bounds and later ones widen them. Starting from zero instead
      // would pull the screen origin into every rectangle.
      low = low ? glm::min(*low, glm::vec2(screen)) : glm::vec2(screen);
      high = high ? glm::max(*high, glm::vec2(screen)) : glm::vec2(screen);
    }
  }
  // `low` and `high` are set together, so testing one is enough. Empty means no renderer passed
  // the filter above.
  if (!low) return std::nullopt;
  return Rect{low->x, low->y, high->x - low->x, high->y - low->y};
}

// A UI element's screen rectangle, or a world object's drawn one; nothing (the line
// failed) for an object that is neither.
std::optional<Rect> ScreenBoundsOf(ScriptDriver& d, const ScriptLine& line,
                                   const std::string& name) {
  GameObject* target = Target(d, line, name);
  if (!target) return std::nullopt;
  // The UI test comes first, so an element with a RectTransform is measured by its own rectangle
  // even if sprites hang below it.
  if (auto* rect = dynamic_cast<RectTransform*>(target->transform()))
    return UiGeometry::ScreenBounds(*rect);
  if (auto drawn = SpriteBoundsOf(*target)) return drawn;
  d.Fail(line, "'" + name + "' is neither a UI element nor a drawn world object");
  return std::nullopt;
}

std::string Describe(const Rect& r) {
  return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
}

// Rectangles that share an edge, or overlap by rounding only, are apart.
constexpr float kLayoutSlackPixels = 0.5f;

// Both targets may be UI elements or drawn world objects, in any mix. The second is looked up only
// when the first was found, so a line with two bad names fails once, for the first.
void ExpectApart(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 4) return d.Fail(line, "usage: expect apart TARGET TARGET");
  auto a = ScreenBoundsOf(d, line, line.word(2));
  auto b = a ? ScreenBoundsOf(d, line, line.word(3)) : std::nullopt;
  if (!a || !b) return;
  const Rect both = UiGeometry::Intersect(*a, *b);
  // Two rectangles overlap only if the shared part is wider and higher than the slack. A shared
  // strip 0.4 wide and 50 high passes, while one of 3 by 2 fails.
  if (both.width > kLayoutSlackPixels && both.height > kLayoutSlackPixels) {
    d.Fail(line, fmt::format("'{}' at {} overlaps '{}' at {}", line.word(2), Describe(*a),
                             line.word(3), Describe(*b)));
  }
}

// Both names must be UI elements here, unlike in ExpectApart. The container is looked up only
// after the inner element was found, which keeps it to one failure a line.
void ExpectInside(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 4) return d.Fail(line, "usage: expect inside TARGET CONTAINER");
  auto inner = UiBoundsOf(d, line, line.word(2));
  auto outer = inner ? UiBoundsOf(d, line, line.word(3)) : std::nullopt;
  if (!inner || !outer) return;
  const float slack = kLayoutSlackPixels;
  // Each of the four edges may stick out by the slack. With the container's right edge at 100, an
  // inner right edge at 100.4 passes and one at 100.6 fails.
  const bool inside = inner->x >= outer->x - slack && inner->y >= outer->y - slack &&
                      inner->max().x <= outer->max().x + slack &&
                      inner->max().y <= outer->max().y + slack;
  if (!inside) {
    d.Fail(line, fmt::format("'{}' at {} reaches out of '{}' at {}", line.word(2), Describe(*inner),
                             line.word(3), Describe(*outer)));
  }
}

// Labels of one row of buttons read as one set only when best fit gave them one size.
void ExpectSameSize(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() < 4) return d.Fail(line, "usage: expect same size TARGET TARGET...");
  std::vector<std::string> sizes;
  std::optional<int> first;
  bool differ = false;
  // Words 0 to 2 are "expect same size", so the targets start at 3.
  for (std::size_t i = 3; i < line.size(); ++i) {
    GameObject* target = Target(d, line, line.word(i));
    if (!target) return;
    Text* text = target->GetComponent<Text>();
    if (!text) return d.Fail(line, "'" + line.word(i) + "' has no UI text");
    if (!text->isActiveAndEnabled() || text->text.empty()) continue;  // not shown on this build
    // The size is read from a layout built now with the drawing font, so it is the one the text
    // ends up with after fitting.
    const int size = text->BuildLayout(Text::DrawingFont()).fontSize();
    sizes.push_back(fmt::format("'{}' {}", line.word(i), size));
    if (!first) first = size;
    // Every size is compared with the first, and one difference is enough. The loop still goes on,
    // so that sizes 20, 20 and 18 are all listed in the message. If every text was skipped,
    // nothing differs and the line passes.
    differ = differ || size != *first;
  }
  if (differ)
    d.Fail(line,
           fmt::format("the texts are laid out at different sizes: {}", fmt::join(sizes, ", ")));
}

bool KnownKey(ScriptDriver& d, const ScriptLine& line, const std::string& name) {
  if (KeyNames::IsKnownKey(name)) return true;
  d.Fail(line, "unknown key name '" + name + "'");
  return false;
}

InputSystem& InputOf(ScriptDriver& d) { return *d.engine().Find<InputSystem>(); }

// The driver's own gamepad; SDL's pads have ids 0 and up.
constexpr int kDriverPad = -1;

// Handles the four verbs that act on one named control. "down" and "up" only change the control
// and run no frame, so several can take effect in the same frame. "press" and "hold" do the whole
// gesture: control down, one frame or the given seconds, control up, one more frame.
DriverTask<> PadControlLine(ScriptDriver& d, const ScriptLine& line) {
  const std::string& what = line.word(1);
  const bool timed = what == "hold";
  if (!ExpectWords(d, line, timed ? 4 : 3,
                   timed ? "pad hold NAME SECONDS" : "pad down|up|press NAME"))
    co_return;
  const std::string& name = line.word(2);
  if (!PadNames::IsKnown(name)) co_return d.Fail(line, "unknown gamepad control '" + name + "'");
  if (InputOf(d).padCount() == 0)
    co_return d.Fail(line, "no gamepad connected (pad connect first)");
  float seconds = 0;
  std::string problem;
  // Numbers are checked before anything is injected, so a refused line leaves no control held
  // down.
  if (timed && !ParseSeconds(line.word(3), seconds, problem))
    co_return FailNumbers(d, line, "pad hold needs a number of seconds", problem);
  if (what == "down" || what == "up") {
    InputOf(d).InjectPadButton(kDriverPad, name, what == "down");
    co_return;
  }
  InputOf(d).InjectPadButton(kDriverPad, name, true);
  if (timed)
    co_await d.RunSeconds(seconds);
  else
    co_await d.RunFrames(1);
  InputOf(d).InjectPadButton(kDriverPad, name, false);
  // Gives the release a frame of its own. Without it, a following press of the same control could
  // go down again before any frame had seen it up.
  co_await d.RunFrames(1);
}

// Splits the "pad" verbs. Connecting or disconnecting runs a frame so that the game can notice it
// before the next line. The stick is only set, and the frames that use it come from later
// commands.
DriverTask<> PadLine(ScriptDriver& d, const ScriptLine& line) {
  const std::string& what = line.word(1);
  if (what == "connect" || what == "disconnect") {
    if (!ExpectWords(d, line, 2, "pad connect|disconnect")) co_return;
    InputOf(d).InjectPadConnected(kDriverPad, what == "connect");
    co_await d.RunFrames(1);
    co_return;
  }
  if (what == "stick") {
    float x = 0, y = 0;
    std::string problem;
    if (!ExpectWords(d, line, 4, "pad stick X Y")) co_return;
    if (!ParseFloat(line.word(2), x, problem) || !ParseFloat(line.word(3), y, problem)) {
      co_return FailNumbers(d, line, "pad stick needs numbers X Y", problem);
    }
    if (InputOf(d).padCount() == 0)
      co_return d.Fail(line, "no gamepad connected (pad connect first)");
    InputOf(d).InjectPadStick(kDriverPad, {x, y});
    co_return;
  }
  // The shared verbs run as a nested task; its frame waits pass through this one to the driver.
  if (what == "down" || what == "up" || what == "press" || what == "hold")
    co_return co_await PadControlLine(d, line);
  d.Fail(line, "usage: pad connect|disconnect|down|up|press|hold|stick ...");
}

// "X,Y" in screen pixels.
std::optional<glm::vec2> ParsePoint(const std::string& text, std::string& problem) {
  // Without a comma `problem` is left as it was, which tells the caller that the word may be a
  // target name. With a comma the word is taken as a point, so "10,20" gives (10, 20) and a bad
  // half leaves its reason in `problem`.
  auto comma = text.find(',');
  float x = 0, y = 0;
  if (comma == std::string::npos || !ParseFloat(text.substr(0, comma), x, problem) ||
      !ParseFloat(text.substr(comma + 1), y, problem)) {
    return std::nullopt;
  }
  return glm::vec2(x, y);
}

// The centre of the first click area of the link whose words are `words`.
std::optional<glm::vec2> LinkPoint(ScriptDriver& d, const ScriptLine& line, GameObject& target,
                                   const std::string& words) {
  // `words` must equal the link's words exactly. If several areas match, the first in LinkAreas()
  // order is clicked.
  auto* hyper = target.GetComponent<HyperText>();
  if (!hyper) {
    d.Fail(line, "click TARGET \"WORDS\": " + target.name() + " has no hypertext");
    return std::nullopt;
  }
  for (const HyperText::LinkArea& linkArea : hyper->LinkAreas()) {
    if (hyper->LinkWords(linkArea.link) == words) return linkArea.area.At(0.5f, 0.5f);
  }
  d.Fail(line, "click TARGET \"WORDS\": no link '" + words + "' in " + target.name());
  return std::nullopt;
}

// The shown text of a UI text or a 3D text on the object; nullopt if it has none.
std::optional<std::string> ShownText(GameObject& target) {
  // A UI text is preferred when the object has both kinds. An empty string is still a shown text
  // and differs from having none.
  if (auto* uiText = target.GetComponent<Text>()) return uiText->text;
  if (auto* mesh = target.GetComponent<TextMesh>()) return mesh->text;
  return std::nullopt;
}

// The stored value as text, whatever its type; nullopt when absent.
std::optional<std::string> StoredPref(const std::string& key) {
  PlayerPrefs& prefs = PlayerPrefs::Instance();
  if (!prefs.HasKey(key)) return std::nullopt;
  // The type of a stored value is found by asking for each in turn with a default that is not
  // expected as a real value; getting the default back means "not this type". An int 7 gives the
  // sentinel for the string, then 7, and so returns "7". The sentinel starts with a control
  // character to keep it apart from ordinary text.
  const std::string sentinel = std::string(1, char(1)) + "absent";
  std::string text = prefs.GetString(key, sentinel);
  if (text != sentinel) return text;
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot be
  // written as one literal.
  constexpr int kNoInt = -2147483647 - 1;
  int number = prefs.GetInt(key, kNoInt);
  if (number != kNoInt) return std::to_string(number);
  return fmt::format("{}", prefs.GetFloat(key, 0.f));
}

// "click TARGET" or "tap TARGET".
DriverTask<> ClickLine(ScriptDriver& d, const ScriptLine& line) {
  // word(0) puts the command actually used into the usage, as this function serves both "click"
  // and "tap".
  if (!ExpectWords(d, line, 2, (line.word(0) + " TARGET").c_str())) co_return;
  GameObject* target = Target(d, line, line.word(1));
  if (!target) co_return;
  if (auto point = ScreenOf(d, line, *target)) co_await DriverInput::Click(d, *point);
}

void RegisterInputCommands(ScriptDriver& driver) {
  // Sends one edge and runs no frame, so several keys can be down in the same frame. The key stays
  // down until a line releases it.
  driver.Register("key", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 3, "key down|up NAME")) return;
    const std::string& dir = line.word(1);
    if (dir != "down" && dir != "up") return d.Fail(line, "key needs down or up");
    if (!KnownKey(d, line, line.word(2))) return;
    InputOf(d).InjectKey(line.word(2), dir == "down");
  });
  driver.RegisterStepping("hold", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    float seconds = 0;
    std::string problem;
    if (!ExpectWords(d, line, 3, "hold NAME SECONDS")) co_return;
    if (!KnownKey(d, line, line.word(1))) co_return;
    // All checks come before the key goes down, so a refused line cannot leave it held.
    if (!ParseSeconds(line.word(2), seconds, problem))
      co_return FailNumbers(d, line, "hold needs a number of seconds", problem);
    InputOf(d).InjectKey(line.word(1), true);
    co_await d.RunSeconds(seconds);
    InputOf(d).InjectKey(line.word(1), false);
    // The release gets its own frame, as for the gamepad, so holding the same key again counts as
    // a new press.
    co_await d.RunFrames(1);
  });
  driver.RegisterStepping("press", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    if (!ExpectWords(d, line, 2, "press NAME")) co_return;
    if (!KnownKey(d, line, line.word(1))) co_return;
    InputOf(d).InjectKey(line.word(1), true);
    co_await d.RunFrames(1);
    InputOf(d).InjectKey(line.word(1), false);
    co_await d.RunFrames(1);
  });
  // Text typed into the field that has the keys (a click on a field gives them).
  driver.RegisterStepping("type", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    if (!ExpectWords(d, line, 2, "type \"TEXT\"")) co_return;
    InputOf(d).InjectText(line.word(1));
    co_await d.RunFrames(1);
  });
  driver.RegisterStepping("click", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    // Three words mean a link inside the target. Any other count goes to ClickLine, which handles
    // the plain form and fails the rest with its usage.
    if (line.words.size() != 3) co_return co_await ClickLine(d, line);
    GameObject* target = Target(d, line, line.word(1));
    if (!target) co_return;
    if (auto point = LinkPoint(d, line, *target, line.word(2)))
      co_await DriverInput::Click(d, *point);
  });
  driver.RegisterStepping("tap", ClickLine);
  driver.RegisterStepping("wheel", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    float notches = 0.f;
    std::string problem;
    if (!ExpectWords(d, line, 3, "wheel TARGET NOTCHES")) co_return;
    if (!ParseFloat(line.word(2), notches, problem))
      co_return FailNumbers(d, line, "wheel needs a number of notches", problem);
    GameObject* target = Target(d, line, line.word(1));
    if (!target) co_return;
    if (auto point = ScreenOf(d, line, *target)) co_await DriverInput::Wheel(d, *point, notches);
  });
  // Each line injects one phase for one finger, so a gesture takes several lines with the same id:
  // "touch down 0 10,20", "touch move 0 30,20", "touch up 0 30,20". Lines with different ids can
  // be mixed to move several fingers.
  driver.RegisterStepping("touch", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    int id = 0;
    std::string problem;
    if (!ExpectWords(d, line, 4, "touch down|up|move ID TARGET-or-X,Y")) co_return;
    const std::string& what = line.word(1);
    // An unknown verb also ends up as Moved here; the check just below refuses it before the phase
    // is used.
    TouchPhase phase = what == "down" ? TouchPhase::Began
                       : what == "up" ? TouchPhase::Ended
                                      : TouchPhase::Moved;
    if (what != "down" && what != "up" && what != "move")
      co_return d.Fail(line, "touch needs down, up or move");
    if (!ParseInt(line.word(2), id, problem) || id < 0) {
      co_return FailNumbers(d, line, "touch needs a finger id 0 or more", problem);
    }
    std::optional<glm::vec2> point = ParsePoint(line.word(3), problem);
    // An empty point with a reason is a malformed X,Y and fails. An empty point without one had no
    // comma and is looked up as a target instead.
    if (!point && !problem.empty())
      co_return FailNumbers(d, line, "touch needs a point X,Y or a target", problem);
    if (!point) {
      GameObject* target = Target(d, line, line.word(3));
      if (!target) co_return;
      point = ScreenOf(d, line, *target);
      if (!point) co_return;
    }
    InputOf(d).InjectPointer(id, phase, *point);
    co_await d.RunFrames(1);
  });
  driver.RegisterStepping("drag", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    float dx = 0, dy = 0, s = 0;
    std::string problem;
    if (!ExpectWords(d, line, 5, "drag TARGET DX DY SECONDS")) co_return;
    if (!ParseFloat(line.word(2), dx, problem) || !ParseFloat(line.word(3), dy, problem) ||
        !ParseSeconds(line.word(4), s, problem)) {
      co_return FailNumbers(d, line, "drag needs numbers DX DY SECONDS", problem);
    }
    GameObject* target = Target(d, line, line.word(1));
    if (!target) co_return;
    auto from = ScreenOf(d, line, *target);
    if (!from) co_return;
    std::string error;
    // DX and DY are world units while the start point is in pixels, so the offset is converted at
    // the target's depth before the two are added up in the drag.
    auto delta = DriverInput::ScreenDeltaOf(*target, {dx, dy}, error);
    if (!delta) co_return d.Fail(line, error);
    co_await DriverInput::Drag(d, *from, *delta, s);
  });
  driver.RegisterStepping("circle", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    float turns = 0, s = 0;
    std::string problem;
    if (!ExpectWords(d, line, 5, "circle TARGET TURNS SECONDS cw|ccw")) co_return;
    if (!ParseFloat(line.word(2), turns, problem) || !ParseSeconds(line.word(3), s, problem)) {
      co_return FailNumbers(d, line, "circle needs numbers TURNS SECONDS", problem);
    }
    // Each turn takes at least 12 frames: the same bound as `frames`.
    if (std::abs(turns) > kMaxCircleTurns) {
      co_return d.Fail(line, fmt::format("circle: '{}' turns is out of range (at most {})",
                                         line.word(2), kMaxCircleTurns));
    }
    const std::string& dir = line.word(4);
    if (dir != "cw" && dir != "ccw") co_return d.Fail(line, "circle needs cw or ccw");
    GameObject* target = Target(d, line, line.word(1));
    if (!target) co_return;
    auto centre = ScreenOf(d, line, *target);
    if (!centre) co_return;
    std::string error;
    // A radius of about one world unit: beside the target, still on it for small clocks.
    auto unit = DriverInput::ScreenDeltaOf(*target, {1.f, 0.f}, error);
    // At least 20 pixels, so that the pointer keeps clear of the centre when a unit is tiny: 8
    // pixels a unit gives 20, and 50 gives 50. If the conversion fails, 100 pixels are used and
    // the line goes on; `error` is not reported.
    float radius = unit ? std::max(20.f, std::abs(unit->x)) : 100.f;
    co_await DriverInput::Circle(d, *centre, radius, turns, s, dir == "cw");
  });
  driver.RegisterStepping("pad", PadLine);
  driver.RegisterStepping("shake", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    if (!ExpectWords(d, line, 1, "shake")) co_return;
    // The acceleration lasts for exactly one frame. The reset runs no frame of its own and shows
    // in the next frame that a later line runs.
    InputOf(d).SetAcceleration({0.f, 3.f, 0.f});
    co_await d.RunFrames(1);
    InputOf(d).SetAcceleration({0.f, 0.f, 0.f});
  });
}

// Registers the commands that set or check state. `screenshotDir` is taken by value and copied
// into the screenshot handler, which can run long after this call has returned.
void RegisterStateCommands(ScriptDriver& driver, std::string screenshotDir) {
  driver.Register("prefs", [](ScriptDriver& d, const ScriptLine& line) {
    // The "fault" form has 3 words and "set" has 5, so it is matched first. A malformed line of
    // either form falls through to the usage that shows both.
    if (line.word(1) == "fault" && line.size() == 3 &&
        (line.word(2) == "on" || line.word(2) == "off")) {
      PlayerPrefs::Instance().SetWriteFault(line.word(2) == "on");
      return;
    }
    if (line.word(1) != "set" || line.size() != 5) {
      return d.Fail(line, "usage: prefs set KEY int|float|string VALUE, or prefs fault on|off");
    }
    const std::string& key = line.word(2);
    const std::string& type = line.word(3);
    const std::string& value = line.word(4);
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    std::string problem;
    // The word in the line picks the stored type, not the look of the value: "007" stored as a
    // string keeps its zeros, while as an int it must parse as a number.
    if (type == "int") {
      int v = 0;
      if (!ParseInt(value, v, problem))
        return FailNumbers(d, line, "'" + value + "' is not an int", problem);
      prefs.SetInt(key, v);
    } else if (type == "float") {
      float v = 0;
      if (!ParseFloat(value, v, problem))
        return FailNumbers(d, line, "'" + value + "' is not a float", problem);
      prefs.SetFloat(key, v);
    } else if (type == "string") {
      prefs.SetString(key, value);
    } else {
      d.Fail(line, "prefs set needs int, float or string");
    }
  });
  driver.Register("expect pref", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 4, "expect pref KEY VALUE")) return;
    auto stored = StoredPref(line.word(2));
    if (!stored) return d.Fail(line, "preference '" + line.word(2) + "' is not set");
    float want = 0, have = 0;
    std::string ignored;
    // Compares as numbers only when both sides parse, so a stored 1.5 matches "1.50"; otherwise
    // the texts must be equal. A failed parse is no error here, so its reason is dropped.
    bool numeric = ParseFloat(line.word(3), want, ignored) && ParseFloat(*stored, have, ignored);
    if (numeric ? std::abs(want - have) > 1e-5f : *stored != line.word(3)) {
      d.Fail(line, "preference '" + line.word(2) + "' is " + *stored);
    }
  });
  driver.Register("expect url", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 3, "expect url ADDRESS")) return;
    const std::vector<std::string>& opened = Application::openedUrls();
    if (opened.empty()) return d.Fail(line, "no address was opened");
    // Only the latest address counts; earlier ones are neither compared nor listed.
    if (opened.back() != line.word(2)) d.Fail(line, "the last address opened is " + opened.back());
  });
  driver.Register("expect text", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 4, "expect text TARGET \"TEXT\"")) return;
    GameObject* target = Target(d, line, line.word(2));
    if (!target) return;
    auto shown = ShownText(*target);
    // Having no text component is told apart from showing the wrong text, so the message points at
    // the wrong target or the wrong content.
    if (!shown) return d.Fail(line, "'" + line.word(2) + "' shows no text");
    if (*shown != line.word(3)) d.Fail(line, "'" + line.word(2) + "' shows \"" + *shown + "\"");
  });
  driver.Register("expect fit", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 2, "expect fit")) return;
    // Takes no target: it asks for the misfits as a whole and reports them all in one failure.
    std::vector<std::string> misfits = TextFit::Misfits();
    if (!misfits.empty())
      d.Fail(line, fmt::format("{} text(s) leave their box: {}", misfits.size(),
                               fmt::join(misfits, "; ")));
  });
  driver.Register("expect apart", ExpectApart);
  driver.Register("expect same", [](ScriptDriver& d, const ScriptLine& line) {
    // The command is registered under two words, so the third is checked here before the targets
    // are read.
    if (line.size() < 3 || line.word(2) != "size")
      return d.Fail(line, "usage: expect same size TARGET TARGET...");
    ExpectSameSize(d, line);
  });
  driver.Register("expect inside", ExpectInside);
  driver.Register("expect position", [](ScriptDriver& d, const ScriptLine& line) {
    // The tolerance applies to x and y separately, and z is not compared. With the default 0.05, a
    // target at x 1.04 matches 1 and one at 1.06 does not.
    float x = 0, y = 0, tolerance = 0.05f;
    std::string problem;
    if (line.size() != 5 && line.size() != 6)
      return d.Fail(line, "usage: expect position TARGET X Y [TOLERANCE]");
    if (!ParseFloat(line.word(3), x, problem) || !ParseFloat(line.word(4), y, problem) ||
        (line.size() == 6 && !ParseFloat(line.word(5), tolerance, problem))) {
      return FailNumbers(d, line, "expect position needs numbers X Y [TOLERANCE]", problem);
    }
    GameObject* target = Target(d, line, line.word(2));
    if (!target) return;
    glm::vec3 position = target->transform()->position();
    if (std::abs(position.x - x) > tolerance || std::abs(position.y - y) > tolerance) {
      d.Fail(line,
             fmt::format("'{}' is at ({:.3f}, {:.3f})", line.word(2), position.x, position.y));
    }
  });
  driver.Register("screenshot", [screenshotDir](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 2, "screenshot NAME")) return;
    if (screenshotDir.empty()) return d.Fail(line, "screenshot needs --screenshot DIR");
    const std::string& name = line.word(1);
    // The name must stay one plain file name in the directory, so separators are refused, and a
    // leading dot rules out "..". The explicit length 3 is needed because a string built from the
    // bare literal would end at its null character and not search for it.
    if (name.empty() || name.front() == '.' ||
        name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
      return d.Fail(line, "a screenshot name is a plain file name, not '" + name + "'");
    }
    RenderSystem* render = d.engine().Find<RenderSystem>();
    if (!render) return d.Fail(line, "no renderer");
    std::string path = screenshotDir + "/" + name + ".png";
    if (!render->SavePNG(path)) return d.Fail(line, "could not write " + path);
    // Emitted only after the file was written, so a reader of the output can open the path at
    // once.
    d.Emit("screenshot", {{"path", path}});
  });
}

}  // namespace

// Entry point: adds the input and state commands first, then those that control the run itself,
// such as starting, waiting, loading a scene and quitting.
void EngineCommands::Register(ScriptDriver& driver, const std::string& screenshotDir) {
  RegisterInputCommands(driver);
  RegisterStateCommands(driver, screenshotDir);
  driver.Register("start", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 1, "start")) return;
    d.EnsureStarted();
  });
  driver.RegisterStepping("wait", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    float s = 0;
    std::string problem;
    if (!ExpectWords(d, line, 2, "wait SECONDS")) co_return;
    if (!ParseSeconds(line.word(1), s, problem))
      co_return FailNumbers(d, line, "wait needs a number of seconds", problem);
    co_await d.RunSeconds(s);
  });
  driver.RegisterStepping("frames", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    int n = 0;
    std::string problem;
    // The cap is the longest time a script may ask for, counted in driver frames, so a huge N is
    // refused instead of running on. Zero is accepted.
    const int maxFrames =
        ScriptNumbers::FramesFor(ScriptNumbers::kMaxSeconds, ScriptDriver::kFrameSeconds);
    if (!ExpectWords(d, line, 2, "frames N")) co_return;
    if (!ParseInt(line.word(1), n, problem, maxFrames) || n < 0) {
      co_return FailNumbers(d, line, "frames needs a whole number", problem);
    }
    co_await d.RunFrames(n);
  });
  driver.Register("quit", [](ScriptDriver& d, const ScriptLine& line) { d.RequestQuit(); });
  driver.Register("scene", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 2, "scene NAME")) return;
    // Checked before loading because the name becomes part of a resource path.
    if (!Resources::IsSafePath("Scenes/" + line.word(1)))
      return d.Fail(line, "bad scene name '" + line.word(1) + "'");
    // The load is done within the command, so the next line already works on the new scene.
    if (!d.engine().scenes().LoadSceneNow(line.word(1)))
      d.Fail(line, "scene '" + line.word(1) + "' could not be loaded");
  });
  driver.Register("expect active", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 4, "expect active TARGET true|false")) return;
    const std::string& want = line.word(3);
    if (want != "true" && want != "false") return d.Fail(line, "expect active needs true or false");
    // Filled by ResolveTarget only. A miss by path alone is not reported, as the second lookup may
    // still find the object.
    std::string error;
    // Inactive objects are found by path only, so try the scene paths first.
    GameObject* target = d.engine().scenes().FindByPath(line.word(2));
    if (!target) target = d.ResolveTarget(line.word(2), error);
    if (!target) return d.Fail(line, error);
    if (target->activeSelf() != (want == "true")) {
      d.Fail(line, "'" + line.word(2) + "' active is " + (target->activeSelf() ? "true" : "false"));
    }
  });
}

}  // namespace engine

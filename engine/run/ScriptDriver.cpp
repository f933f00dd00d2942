/*
 * Runs a script as a chain of coroutines while the engine is stepped from outside it. Begin starts
 * RunLines, which looks up each line's command and runs it; a command that needs a frame suspends
 * in FrameWait, which leaves its handle in waiting_. StepFrame runs the hooks, steps the engine
 * and resumes that handle, so the command goes on where it stopped. The flags failed_ and quit_
 * are read between lines, so a command that sets one still runs to its own end before the summary
 * is printed.
 */
#include "engine/run/ScriptDriver.h"

#include <cmath>

#include "engine/log/LogText.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/ScriptNumbers.h"
#include "engine/run/ScriptParser.h"

namespace engine {

ScriptDriver::ScriptDriver(Engine& engine, std::ostream& out, std::string scriptName)
    : engine_(engine), out_(out), scriptName_(std::move(scriptName)) {}

void ScriptDriver::Register(const std::string& name, Command command) {
  // A name registered again replaces the earlier entry, whichever of the two kinds that was.
  commands_[name] = Entry{std::move(command), {}};
}

void ScriptDriver::RegisterStepping(const std::string& name, SteppingCommand command) {
  commands_[name] = Entry{{}, std::move(command)};
}

void ScriptDriver::Emit(const std::string& event, nlohmann::json fields) {
  nlohmann::json line = nlohmann::json::object();
  line["event"] = event;
  // Rounded to milliseconds: 1.23456 is printed as 1.235.
  line["t"] = std::round(engine_.clock().time() * 1000.0) / 1000.0;
  line["frame"] = engine_.clock().frameCount();
  // Copied last, so a field called event, t or frame would replace the value set above.
  for (auto& [k, v] : fields.items()) line[k] = v;
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
}

namespace {

// The reason with every quoted word cut to kMaxQuotedWord bytes, its length noted.
std::string WithShortWords(const std::string& reason) {
  std::string out;
  std::size_t at = 0;
  while (at < reason.size()) {
    const std::size_t open = reason.find('\'', at);
    const std::size_t close =
        open == std::string::npos ? std::string::npos : reason.find('\'', open + 1);
    // No closing quote is left, so the remainder is appended unchanged after the loop.
    if (close == std::string::npos) break;
    const std::string_view word(reason.data() + open + 1, close - open - 1);
    out.append(reason, at, open + 1 - at);
    if (word.size() > ScriptDriver::kMaxQuotedWord) {
      // The cut falls on a character boundary, so a multi-byte character is not split; a word of
      // 500 bytes ends in an ellipsis and (500 bytes).
      out +=
          std::string(word.substr(0, LogText::CharBoundary(word, ScriptDriver::kMaxQuotedWord))) +
          "\xE2\x80\xA6 (" + std::to_string(word.size()) + " bytes)";
    } else {
      out += word;
    }
    out += '\'';
    at = close + 1;
  }
  out.append(reason, at);
  return LogText::Cap(out);
}

}  // namespace

void ScriptDriver::Fail(const ScriptLine& line, const std::string& reason) {
  // Only the first failure is printed; later ones would hide the cause.
  if (failed_) return;
  failed_ = true;
  Emit("error", {{"file", scriptName_}, {"line", line.number}, {"reason", WithShortWords(reason)}});
}

void ScriptDriver::EnsureStarted() {
  if (started_) return;
  // Set before the call, so a boot_ that comes back here does not boot a second time.
  started_ = true;
  if (boot_) boot_();
}

DriverTask<> ScriptDriver::RunFrames(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) co_await FrameWait{*this};
}

DriverTask<> ScriptDriver::RunSeconds(float seconds) {
  co_await RunFrames(ScriptNumbers::FramesFor(seconds, kFrameSeconds));
}

DriverTask<bool> ScriptDriver::RunUntil(const std::function<bool()>& done, float seconds) {
  const int frames = ScriptNumbers::FramesFor(seconds, kFrameSeconds);
  // Tested before any wait, so a condition that already holds costs no frame, even with zero
  // seconds.
  if (done()) co_return true;
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
    co_await FrameWait{*this};
    if (done()) co_return true;
  }
  co_return false;
}

bool ScriptDriver::StepFrame() {
  if (finished()) return false;
  for (auto& hook : beforeFrame_) hook();
  engine_.Step(kFrameSeconds);
  // waiting_ is emptied before the resume because the resumed task stores its next wait there;
  // clearing it afterwards would lose that handle.
  std::exchange(waiting_, {}).resume();
  if (!finished()) return true;
  script_->Rethrow();
  return false;
}

const ScriptDriver::Entry* ScriptDriver::Find(const ScriptLine& line, std::string& name) const {
  name = line.word(0);
  // The line "expect text ..." is looked up as "expect text"; a bare "expect" keeps its one word.
  if (name == "expect" && line.size() > 1) name += " " + line.word(1);
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

DriverTask<> ScriptDriver::RunLines() {
  for (const ScriptLine& line : lines_) {
    if (failed_ || quit_ || engine_.quitRequested()) break;
    std::string name;
    const Entry* cmd = Find(line, name);
    if (!cmd) {
      Fail(line, "unknown command '" + name + "'");
      break;
    }
    // These two do not boot the game from here, so prefs lines at the top of a script run ahead of
    // boot_.
    if (name != "start" && name != "prefs") EnsureStarted();
    if (cmd->stepping)
      co_await cmd->stepping(*this, line);
    else
      cmd->plain(*this, line);
  }
  // Reached after a failure or a quit as well. The three keys below overwrite fields of the same
  // name that commands put in summary_.
  nlohmann::json s = summary_;
  s["frames"] = engine_.clock().frameCount();
  s["seconds"] = std::round(engine_.clock().time() * 1000.0) / 1000.0;
  s["ok"] = !failed_;
  Emit("summary", s);
}

void ScriptDriver::Begin(std::vector<ScriptLine> lines) {
  script_.reset();  // before the lines it reads
  lines_ = std::move(lines);
  script_.emplace(RunLines());
  script_->Start();
  // A script that waits for no frame is over already, and StepFrame would return at its first
  // check without reaching its own Rethrow.
  if (finished()) script_->Rethrow();
}

void ScriptDriver::Begin(const std::string& text) {
  // Dropped before parsing, so after a parse error finished() is true and the loop in RunText ends
  // without a step.
  script_.reset();
  std::vector<ScriptLine> lines;
  std::string error;
  int errorLine = 0;
  if (ScriptParser::Parse(text, lines, error, errorLine)) return Begin(std::move(lines));
  ScriptLine bad;
  bad.number = errorLine;
  Fail(bad, error);
  Emit("summary", {{"frames", 0}, {"seconds", 0}, {"ok", false}});
}

int ScriptDriver::Run(std::vector<ScriptLine> lines) {
  Begin(std::move(lines));
  while (StepFrame()) {
  }
  return exitStatus();
}

int ScriptDriver::RunText(const std::string& text) {
  Begin(text);
  while (StepFrame()) {
  }
  return exitStatus();
}

namespace {

// "levelItems[4]" -> ("levelItems", 4); no brackets -> index 0, hadIndex false.
bool SplitIndex(const std::string& text, std::string& field, std::size_t& index, bool& hadIndex) {
  auto open = text.find('[');
  hadIndex = open != std::string::npos;
  if (!hadIndex) {
    field = text;
    index = 0;
    return true;
  }
  if (text.back() != ']') return false;
  field = text.substr(0, open);
  std::string digits = text.substr(open + 1, text.size() - open - 2);
  // For "items[12]" open is 5 and the size 9, which leaves the two characters "12". An empty
  // index, a sign or a letter is refused here, before stoul sees it.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  index = std::stoul(digits);
  return true;
}

GameObject* AsGameObject(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
  if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
  return nullptr;
}

}  // namespace

GameObject* ScriptDriver::ResolveTarget(const std::string& target, std::string& error) const {
  SceneManager& scenes = engine_.scenes();
  // The slash is tested before the dot, so a path may contain dots, while a plain name with a dot
  // is read as Type.field.
  if (target.find('/') != std::string::npos) {
    if (GameObject* object = scenes.FindByPath(target)) return object;
    error = "no object at path '" + target + "'";
    return nullptr;
  }
  auto dot = target.find('.');
  if (dot != std::string::npos) {
    std::string typeName = target.substr(0, dot);
    std::string field;
    std::size_t index = 0;
    bool hadIndex = false;
    if (!SplitIndex(target.substr(dot + 1), field, index, hadIndex)) {
      error = "malformed target '" + target + "'";
      return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
      error = "unknown type '" + typeName + "' in target '" + target + "'";
      return nullptr;
    }
    const FieldInfo* fieldInfo = type->FindField(field);
    // refAt is unset for a field that holds no reference, and such a field cannot lead to an
    // object.
    if (!fieldInfo || !fieldInfo->refAt) {
      error = "type '" + typeName + "' has no reference field '" + field + "'";
      return nullptr;
    }
    std::vector<Component*> found;
    scenes.ForEachObject([&](GameObject& object) {
      for (auto& component : object.components()) {
        const TypeInfo* componentType = TypeRegistry::Instance().Of(*component);
        // IsA also accepts derived types, so a component of a subclass counts towards the one that
        // is allowed.
        if (componentType && componentType->IsA(type) && component->isActiveAndEnabled())
          found.push_back(component.get());
      }
    });
    if (found.size() != 1) {
      error = "expected one live " + typeName + ", found " + std::to_string(found.size());
      return nullptr;
    }
    GameObject* object = AsGameObject(fieldInfo->refAt(*found[0], index));
    if (!object) error = "'" + target + "' refers to nothing";
    return object;
  }
  GameObject* match = nullptr;
  int count = 0;
  scenes.ForEachObject([&](GameObject& object) {
    if (object.name() == target) {
      ++count;
      // The search goes on after the first match, because the count decides whether the name is
      // unique and appears in the message.
      if (!match) match = &object;
    }
  });
  if (count == 1) return match;
  // An inactive object can still be named by a unique path of one word (a root).
  if (count == 0) {
    if (GameObject* object = scenes.FindByPath(target)) return object;
    error = "no active object named '" + target + "'";
  } else {
    error =
        "the name '" + target + "' is not unique (" + std::to_string(count) + " active objects)";
  }
  return nullptr;
}

}  // namespace engine

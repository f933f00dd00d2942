#pragma once
// Echoes what the engine does as driver output lines while it lives: "log",
// "pref", "sound", "url" and "toast". Detaches its listeners when destroyed.
#include <functional>
#include <vector>

namespace engine {

class ScriptDriver;
struct ClipStartedEvent;

class DriverOutput {
 public:
  explicit DriverOutput(ScriptDriver& driver);
  ~DriverOutput();
  DriverOutput(const DriverOutput&) = delete;
  DriverOutput& operator=(const DriverOutput&) = delete;

  // A game layer that prints its own lines for some audio sources claims their clip
  // starts here; the "sound" line is then left out for a claimed start. Empty: none.
  static void SetSoundClaim(std::function<bool(const ClipStartedEvent&)> claimed);

 private:
  ScriptDriver& driver_;
  int logId_ = 0;
  int prefId_ = 0;
  int soundId_ = 0;
  int urlId_ = 0;
  int toastId_ = 0;
};

}  // namespace engine

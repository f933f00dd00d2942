#pragma once
// Echoes what the engine does as driver output lines while it lives: "log",
// "pref", "sound", "url" and "toast". Detaches its listeners when destroyed.
#include <vector>

namespace engine {

class ScriptDriver;

class DriverOutput {
 public:
  explicit DriverOutput(ScriptDriver& driver);
  ~DriverOutput();
  DriverOutput(const DriverOutput&) = delete;
  DriverOutput& operator=(const DriverOutput&) = delete;

 private:
  ScriptDriver& driver_;
  int logId_ = 0;
  int prefId_ = 0;
  int soundId_ = 0;
  int urlId_ = 0;
  int toastId_ = 0;
};

}  // namespace engine

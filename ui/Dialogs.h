#pragma once
// Where the outside-service code finds the game's dialogs. The UI layer calls
// Set(&itsDialogs) once it exists and Set(nullptr) before that object dies; with
// nothing set, Get() is a LogOnlyDialogs. Not owned. Main thread only.
#include "ui/IDialogs.h"

class Dialogs {
 public:
  Dialogs() = delete;

  static IDialogs& Get();
  // Null restores the log-only default.
  static void Set(IDialogs* dialogs);
};

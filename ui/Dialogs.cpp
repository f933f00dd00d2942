/*
 * Holds the installed dialogs as a bare pointer that each Get reads afresh, so a Set takes effect
 * from the next Get.
 */
#include "ui/Dialogs.h"

#include "ui/LogOnlyDialogs.h"

namespace {

LogOnlyDialogs& Fallback() {
  static LogOnlyDialogs fallback;
  return fallback;
}

IDialogs*& Installed() {
  static IDialogs* installed = nullptr;
  return installed;
}

}  // namespace

IDialogs& Dialogs::Get() {
  IDialogs* installed = Installed();
  return installed ? *installed : Fallback();
}

void Dialogs::Set(IDialogs* dialogs) { Installed() = dialogs; }

#pragma once
// The dialogs the outside-service and bootstrap code need from the UI: a one-button
// message box, a fly tip and the busy panel. The game installs its own implementation through
// Dialogs::Set; until then LogOnlyDialogs logs the request and shows nothing.
// Main thread only.
#include <functional>
#include <string>

class IDialogs {
 public:
  using ButtonCallBack = std::function<void()>;

  virtual ~IDialogs() = default;

  // A box with `text` and one button captioned `button`; `onButton` runs when the
  // player presses it (the box closes first).
  virtual void ShowMessageBox(const std::string& text, const std::string& button,
                              ButtonCallBack onButton) = 0;
  // A short message that floats over the game for `seconds` and goes by itself.
  virtual void ShowFlyTip(const std::string& text, float seconds) = 0;
  // Covers the screen with `text` while a request runs, until HideBusy.
  virtual void ShowBusy(const std::string& text) = 0;
  virtual void HideBusy() = 0;
};

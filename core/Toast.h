#pragma once
// A short message over the game. On Android it is the system toast (the bridge hands
// it to the UI thread and returns at once); on desktop the bridge records it and a
// ToastOverlay draws it over the game for ToastOverlay::kShortSeconds. Every toast
// is short: isLong has no effect. Without a bridge the message is only logged.
#include <string>

class Toast {
 public:
  Toast() = delete;

  static void ShowToast(const std::string& toastMsg, bool isLong = false);
};

/*
 * Turns dialog requests into info log lines; HideBusy stays silent, as ShowBusy put nothing on
 * screen.
 */
#include "ui/LogOnlyDialogs.h"

#include "engine/log/Log.h"

// The callback is dropped, so a flow that continues only from the button press stops here.
void LogOnlyDialogs::ShowMessageBox(const std::string& text, const std::string& button,
                                    ButtonCallBack) {
  engine::Log::Info("message box (no dialogs installed): \"{}\" [{}]", text, button);
}

void LogOnlyDialogs::ShowFlyTip(const std::string& text, float seconds) {
  engine::Log::Info("fly tip (no dialogs installed): \"{}\" for {} s", text, seconds);
}

void LogOnlyDialogs::ShowBusy(const std::string& text) {
  engine::Log::Info("busy (no dialogs installed): \"{}\"", text);
}

void LogOnlyDialogs::HideBusy() {}

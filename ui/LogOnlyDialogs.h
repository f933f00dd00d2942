#pragma once
// The desktop default of IDialogs: each request is logged; nothing is shown and no
// button callback ever runs.
#include "ui/IDialogs.h"

class LogOnlyDialogs : public IDialogs {
 public:
  void ShowMessageBox(const std::string& text, const std::string& button,
                      ButtonCallBack onButton) override;
  void ShowFlyTip(const std::string& text, float seconds) override;
  void ShowBusy(const std::string& text) override;
  void HideBusy() override;
};

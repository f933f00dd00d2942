#pragma once
// Request forms and answer bodies as they may appear in a log line: the values of
// secret fields (signatures, tokens, secure strings, client tokens, the player's
// gift and activity codes) replaced by "***",
// and bodies cut to a readable length. An answer that is not JSON is described, not
// copied.
#include <string>

#include "engine/platform/WebForm.h"

class MaskedLog {
 public:
  MaskedLog() = delete;

  static constexpr std::size_t kMaxBodyChars = 600;

  static std::string Form(const engine::WebForm& form);
  static std::string Body(const std::string& body);
  static bool IsSecretField(const std::string& name);
};

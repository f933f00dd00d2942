#pragma once
// Request forms and answer bodies as they may appear in a log line: the values of
// secret fields (signatures, tokens, secure strings, client tokens, the player's
// gift and activity codes) replaced by "***" — by field name, and by value wherever
// a request's secret shows up again (a service echoing it in a message) — and bodies
// escaped and cut to a readable length. An answer that is not JSON is described, not
// copied.
#include <string>
#include <vector>

#include "engine/platform/WebForm.h"

class MaskedLog {
 public:
  MaskedLog() = delete;

  static constexpr std::size_t kMaxBodyChars = 600;

  static std::string Form(const engine::WebForm& form);
  // The answer to a request whose secret values are `secrets` (Secrets(form), plus any
  // key that signed it).
  static std::string Body(const std::string& body, const std::vector<std::string>& secrets = {});
  // Any text from a service for a log line: secrets masked, escaped, quoted and capped.
  static std::string Text(const std::string& text, const std::vector<std::string>& secrets);
  // The non-empty values of the form's secret fields.
  static std::vector<std::string> Secrets(const engine::WebForm& form);
  static bool IsSecretField(const std::string& name);
};

#pragma once
// The HYKB version-check answer. Parse() treats the body as untrusted: nullopt when
// it is not a JSON object or a field has the wrong type (nothing could be read);
// `result` empty when the answer has none or it is not an object.
#include <optional>
#include <string>

#include "studio/CheckUpdateResultData.h"

struct CheckUpdateData {
  std::string code;
  std::optional<CheckUpdateResultData> result;

  static std::optional<CheckUpdateData> Parse(const std::string& body);
};

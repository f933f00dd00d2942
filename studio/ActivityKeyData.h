#pragma once
// The HYKB activity-code service's answer: a result code and its message. Parse()
// treats the body as untrusted: nullopt unless it is a JSON object whose fields,
// where present, are strings.
#include <optional>
#include <string>

struct ActivityKeyData {
  std::string code;
  std::string msg;

  static std::optional<ActivityKeyData> Parse(const std::string& body);
};

#pragma once
// The gift-code service's success body. Parse() treats the body as untrusted: it must
// be a JSON object (nesting bounded) whose fields, where present, have their types,
// and it must carry the gift (`content`); anything else is nullopt, the failure path.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/giftcode/GCResponseContent.h"

struct GCResponseData {
  std::string activity_id;
  std::string nonce_str;
  std::int32_t timestamp = 0;
  GCResponseContent content;
  std::vector<GCResponseContent> content_obj;
  std::string sign;
  std::string c_sign;
  std::int32_t error = 0;
  bool success = false;

  // Nullopt with `why` set when the body is not a success record.
  static std::optional<GCResponseData> Parse(const std::string& body, std::string& why);
};

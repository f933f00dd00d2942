#pragma once
// The version record inside a HYKB version-check answer (all texts).
#include <string>

struct CheckUpdateResultData {
  std::string msg;
  std::string download_url;
  std::string force_update;
  std::string tiptxt;
  std::string last_client_version;
};

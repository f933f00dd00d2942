#pragma once
// The HYKB services' request tokens: MD5 (32 lower-case hex digits) of the request's
// parts wrapped in the service's fixed decoration characters. The decoration is a
// build constant shared with the service (and with our simulator); the service key
// is a secret (StoreSettings) and the token itself is never logged.
#include <string>

class HykbToken {
 public:
  HykbToken() = delete;

  // Activity-code requests: the time stamp first, then the code.
  static std::string Activity(const std::string& timeStamp, const std::string& key);
  // Game-action requests (version check): game id, service key, time stamp.
  static std::string GameAction(const std::string& gameId, const std::string& serviceKey,
                                const std::string& timeStamp);
};

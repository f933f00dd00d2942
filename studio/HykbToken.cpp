#include "studio/HykbToken.h"

#include "core/Util.h"

std::string HykbToken::Activity(const std::string& ts, const std::string& key) {
  return Util::MD5Hex("kb#" + ts + "#" + key + "#cd");
}

std::string HykbToken::GameAction(const std::string& gameId, const std::string& serviceKey,
                                  const std::string& ts) {
  return Util::MD5Hex("[" + gameId + "|" + serviceKey + "|" + ts + "]");
}

#include "studio/HykbToken.h"

#include "core/Util.h"

std::string HykbToken::Activity(const std::string& timeStamp, const std::string& key) {
  return Util::MD5Hex("kb#" + timeStamp + "#" + key + "#cd");
}

std::string HykbToken::GameAction(const std::string& gameId, const std::string& serviceKey,
                                  const std::string& timeStamp) {
  return Util::MD5Hex("[" + gameId + "|" + serviceKey + "|" + timeStamp + "]");
}

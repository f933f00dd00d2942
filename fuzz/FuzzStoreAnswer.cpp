// libFuzzer harness: any bytes as an answer body of the store web services, read by
// every record the game reads answers into and by the masked log.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "sdk/giftcode/GCErrorData.h"
#include "sdk/giftcode/GCResponseData.h"
#include "studio/ActivityKeyData.h"
#include "studio/CheckUpdateData.h"
#include "studio/MaskedLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string why;
  GCResponseData::Parse(body, why);
  GCErrorData::Parse(body);
  ActivityKeyData::Parse(body);
  CheckUpdateData::Parse(body);
  MaskedLog::Body(body);
  return 0;
}

#pragma once
// Limits of every web request: how long to wait for the connection and for the whole
// answer, and how large an answer body may be. TLS peers are always verified
// (caFile only replaces the system's certificate store, for a test server of ours).
#include <cstddef>
#include <string>

namespace engine {

struct HttpSettings {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  std::size_t maxBodyBytes = 256 * 1024;
  std::string caFile;  // empty: the system's store
};

}  // namespace engine

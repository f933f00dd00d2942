#pragma once
// The libcurl side of WebRequest: one form post, either performed on the calling
// thread (a worker's) or started on the main loop and advanced by Poll(), which the
// main thread calls while it waits (WebRequest::isDone, WebRequest::Pending). Only
// http and https, no redirects, TLS peer and host verified, the body capped.
// Not in the browser build, which has no web client.
#include <functional>
#include <string>

#include "engine/platform/HttpSettings.h"

namespace engine {

class CurlTransfer {
 public:
  struct Outcome {
    long status = 0;  // 0: no answer
    std::string body;
    std::string error;  // "" when an answer came
  };
  using Done = std::function<void(Outcome)>;

  // Blocks until the answer, an error or the total time-out.
  static Outcome Perform(const std::string& url, const std::string& body,
                         const HttpSettings& settings);
  // Starts the post without waiting; `done` runs inside a later Poll().
  static void Start(const std::string& url, std::string body, const HttpSettings& settings,
                    Done done);
  // Moves the started posts on without blocking. Main thread only.
  static void Poll();
  // Posts started and not yet done.
  static int Running();
};

}  // namespace engine

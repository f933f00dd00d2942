#pragma once
// One form post over libcurl, run on a thread of its own so the main thread never
// waits on the network. The main thread polls isDone() (a coroutine awaits it with
// WaitFor) and reads the answer afterwards; nothing of the answer is touched by the
// main thread before isDone() is true, and nothing by the worker after it. Without
// threads (Platform::HasThreads) the post runs on the main loop instead, moved on by
// each isDone() and Pending(); without a web client (the browser build) it is done
// at once with the error kNoWebClient.
//
//   auto req = WebRequest::PostForm(url, form, settings);
//   const WebRequest* waiting = req.get();  // the frame keeps req alive
//   WaitFor answered{[waiting] { return waiting->isDone(); }};
//   co_await answered;  // named: GCC 12 destroys a temporary awaitable's captures twice
//   if (req->responseCode() == 200) Use(req->text());
//
// Only http and https, no redirects followed, TLS peer and host verified. A body
// larger than the cap ends the request with an error and no body. Dropping the last
// handle while the request runs is safe: the worker keeps the state alive until it
// finishes (every request ends within the total time-out). Nothing is logged here;
// callers log what they may (masked forms).
#include <atomic>
#include <memory>
#include <string>

#include "engine/platform/HttpSettings.h"
#include "engine/platform/WebForm.h"

namespace engine {

class WebRequest {
 public:
  static std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebForm& form,
                                              const HttpSettings& settings = {});

  static constexpr const char* kNoWebClient = "no web client on this platform";

  bool isDone() const;
  // The HTTP status; 0 when there was no answer (or before isDone()).
  long responseCode() const { return isDone() ? status_ : 0; }
  // The answer body ("" before isDone(), on a transport error or an oversized body).
  const std::string& text() const { return isDone() ? body_ : empty_; }
  // The transport error ("" when an answer came).
  const std::string& error() const { return isDone() ? error_ : empty_; }
  const std::string& url() const { return url_; }

  // Requests started and not yet finished, over the whole program (the driver waits
  // for them).
  static int Pending();

 private:
  WebRequest() = default;
  static void Run(std::shared_ptr<WebRequest> self, std::string body, HttpSettings settings);
  void Finish(long status, std::string body, std::string error);

  std::string url_;
  long status_ = 0;
  std::string body_;
  std::string error_;
  std::string empty_;
  std::atomic<bool> done_{false};
  bool onMainLoop_ = false;
};

}  // namespace engine

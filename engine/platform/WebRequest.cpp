/*
 * Runs a form post on one of three paths chosen by platform: failed at once, on a detached thread,
 * or as a transfer moved on by polling. Each path ends in Finish, which publishes the answer and
 * lowers the shared count that PostForm raised.
 */
#include "engine/platform/WebRequest.h"

#include <thread>

#include "engine/platform/CurlTransfer.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

std::atomic<int>& PendingCount() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace

int WebRequest::Pending() {
  if (!Platform::HasThreads()) CurlTransfer::Poll();
  return PendingCount().load();
}

bool WebRequest::isDone() const {
  if (!done_.load(std::memory_order_acquire) && onMainLoop_) CurlTransfer::Poll();
  return done_.load(std::memory_order_acquire);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const WebForm& form,
                                                 const HttpSettings& settings) {
  // The constructor is private, so make_shared could not reach it.
  std::shared_ptr<WebRequest> request(new WebRequest());
  request->url_ = url;
  // Raised before a path is chosen, because Finish may lower it before PostForm returns.
  ++PendingCount();
  if (!Platform::HasWebClient()) {
    request->Finish(0, {}, kNoWebClient);
  } else if (Platform::HasThreads()) {
    // The form is encoded here, on the caller's thread, so the worker never touches the caller's
    // object.
    std::thread(&WebRequest::Run, request, form.Encoded(), settings).detach();
  } else {
    // The transfer's callback keeps the request alive until it ends, as a worker would.
    request->onMainLoop_ = true;
    CurlTransfer::Start(url, form.Encoded(), settings, [request](CurlTransfer::Outcome out) {
      request->Finish(out.status, std::move(out.body), std::move(out.error));
    });
  }
  return request;
}

void WebRequest::Run(std::shared_ptr<WebRequest> self, std::string body, HttpSettings settings) {
  CurlTransfer::Outcome out = CurlTransfer::Perform(self->url_, body, settings);
  self->Finish(out.status, std::move(out.body), std::move(out.error));
}

void WebRequest::Finish(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  // Stored after the three fields: a reader that sees true through the acquire load also sees them
  // complete.
  done_.store(true, std::memory_order_release);
  --PendingCount();
}

}  // namespace engine

#pragma once
// A store service's form post, sent by StorePost(url, form, tag) with StoreSettings'
// HTTP settings: the form is logged masked when it leaves, the answer masked when it
// arrives (the form's secrets and any `extraSecrets`, such as a signing key, never
// reach the log). A coroutine waits for it with
//
//   StoreRequest request = StorePost(url, form, "HYKB");
//   const engine::WebRequest& answer = co_await request;
//
// Only a named request can be awaited: GCC 12 destroys a temporary awaitable's
// captures twice, so the request lives in the coroutine frame and the awaiter it
// hands out holds nothing but a pointer to it. Main thread only.
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebForm.h"
#include "engine/time/Coroutine.h"

namespace engine {
class WebRequest;
}

class StoreRequest {
 public:
  StoreRequest(std::shared_ptr<engine::WebRequest> request, std::string tag,
               std::vector<std::string> secrets);

  struct Awaiter {
    StoreRequest* owner;
    bool await_ready() const noexcept;
    void await_suspend(engine::Coroutine::Handle h) const;
    // Logs the answer, once, and hands it over.
    const engine::WebRequest& await_resume() const;
  };

  Awaiter operator co_await() & { return Awaiter{this}; }
  Awaiter operator co_await() && = delete;

  const engine::WebRequest& answer() const { return *request_; }
  const std::vector<std::string>& secrets() const { return secrets_; }

 private:
  void LogAnswer();

  std::shared_ptr<engine::WebRequest> request_;
  std::string tag_;
  std::vector<std::string> secrets_;
  bool answerLogged_ = false;
};

StoreRequest StorePost(const std::string& url, const engine::WebForm& form, const std::string& tag,
                       std::vector<std::string> extraSecrets = {});

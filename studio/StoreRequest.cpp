#include "studio/StoreRequest.h"

#include "engine/log/Log.h"
#include "engine/platform/WebRequest.h"
#include "studio/MaskedLog.h"
#include "studio/StoreSettings.h"

StoreRequest::StoreRequest(std::shared_ptr<engine::WebRequest> request, std::string tag,
                           std::vector<std::string> secrets)
    : request_(std::move(request)), tag_(std::move(tag)), secrets_(std::move(secrets)) {}

bool StoreRequest::Awaiter::await_ready() const noexcept { return owner->request_->isDone(); }

void StoreRequest::Awaiter::await_suspend(engine::Coroutine::Handle h) const {
  const engine::WebRequest* waiting = owner->request_.get();
  h.promise().wait = engine::CoroutineWait{};
  h.promise().wait.kind = engine::CoroutineWait::Kind::Condition;
  h.promise().wait.condition = [waiting] { return waiting->isDone(); };
}

const engine::WebRequest& StoreRequest::Awaiter::await_resume() const {
  owner->LogAnswer();
  return *owner->request_;
}

void StoreRequest::LogAnswer() {
  if (answerLogged_) return;
  answerLogged_ = true;
  engine::Log::Info("{}: error {} status {} body {}", tag_,
                    MaskedLog::Text(request_->error(), secrets_), request_->responseCode(),
                    MaskedLog::Body(request_->text(), secrets_));
}

StoreRequest StorePost(const std::string& url, const engine::WebForm& form, const std::string& tag,
                       std::vector<std::string> extraSecrets) {
  std::vector<std::string> secrets = MaskedLog::Secrets(form);
  for (std::string& secret : extraSecrets) {
    if (!secret.empty()) secrets.push_back(std::move(secret));
  }
  engine::Log::Info("{}: post {}", tag, MaskedLog::Form(form));
  return StoreRequest(engine::WebRequest::PostForm(url, form, StoreSettings::Current().http), tag,
                      std::move(secrets));
}

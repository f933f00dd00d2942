#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace engine {

namespace {

std::atomic<int>& PendingCount() {
  static std::atomic<int> count{0};
  return count;
}

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
  std::string body;
  std::size_t cap = 0;
  bool overflow = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  if (sink->body.size() + bytes > sink->cap) {
    sink->overflow = true;
    return 0;  // ends the transfer
  }
  sink->body.append(data, bytes);
  return bytes;
}

}  // namespace

int WebRequest::Pending() { return PendingCount().load(); }

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const WebForm& form,
                                                 const HttpSettings& settings) {
  GlobalInitOnce();
  std::shared_ptr<WebRequest> request(new WebRequest());
  request->url_ = url;
  ++PendingCount();
  std::thread(&WebRequest::Run, request, form.Encoded(), settings).detach();
  return request;
}

void WebRequest::Run(std::shared_ptr<WebRequest> self, std::string body, HttpSettings settings) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    self->Finish(0, {}, "the HTTP client could not start");
    return;
  }
  BodySink sink;
  sink.cap = settings.maxBodyBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, self->url_.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (sink.overflow) {
    self->Finish(0, {}, "the answer is larger than " + std::to_string(settings.maxBodyBytes) + " bytes");
  } else if (result != CURLE_OK) {
    self->Finish(0, {}, errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result)));
  } else {
    self->Finish(status, std::move(sink.body), {});
  }
}

void WebRequest::Finish(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_.store(true, std::memory_order_release);
  --PendingCount();
}

}  // namespace engine

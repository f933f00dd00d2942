/*
 * Sends HTTP posts through libcurl in two ways. Perform blocks until the answer is in, while Start
 * hands the transfer to a shared multi handle that later Poll calls drive until its callback runs.
 * Both set up the request with Prepare and turn curl's result into an Outcome with OutcomeOf.
 * Builds for Emscripten answer each post at once with an error instead.
 */
#include "engine/platform/CurlTransfer.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  // call_once makes simultaneous first callers wait until the one initialisation is finished.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One easy handle with everything it writes into; freed with the transfer.
struct Transfer {
  CURL* curl = nullptr;
  // Curl keeps a pointer to this text instead of a copy, so it must live unchanged as long as the
  // transfer.
  std::string request;
  std::string body;
  std::size_t cap = 0;
  bool overflow = false;
  // Curl writes here through a stored pointer. Transfers are therefore held by unique_ptr, which
  // keeps the address fixed when ownership moves.
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  CurlTransfer::Done done;

  ~Transfer() {
    if (curl) curl_easy_cleanup(curl);
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // With a cap of 10 and 8 bytes held, a chunk of 3 is refused whole. Returning fewer bytes than
  // were offered makes curl stop with a write error, and the flag records the real cause.
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->overflow = true;
    return 0;  // ends the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::unique_ptr<Transfer> Prepare(const std::string& url, std::string body,
                                  const HttpSettings& settings) {
  GlobalInitOnce();
  auto transfer = std::make_unique<Transfer>();
  transfer->curl = curl_easy_init();
  // Callers must check curl for null before using the result.
  if (!transfer->curl) return transfer;
  transfer->request = std::move(body);
  transfer->cap = settings.maxBodyBytes;
  CURL* curl = transfer->curl;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed; a 302 comes back as the answer itself.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for timeouts, which would be unsuitable in a program with
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer->request.c_str());
  // The explicit size lets the body contain zero bytes; without it curl would stop at the first
  // one.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->request.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  return transfer;
}

// Overflow is tested first, since curl itself reports it only as a write error. A 404 is no error
// here: the transfer succeeded, and the caller finds the code in status.
CurlTransfer::Outcome OutcomeOf(Transfer& transfer, CURLcode result) {
  CurlTransfer::Outcome out;
  if (transfer.overflow) {
    out.error = "the answer is larger than " + std::to_string(transfer.cap) + " bytes";
  } else if (result != CURLE_OK) {
    out.error = transfer.errorBuffer[0] ? std::string(transfer.errorBuffer)
                                        : std::string(curl_easy_strerror(result));
  } else {
    curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &out.status);
    out.body = std::move(transfer.body);
  }
  return out;
}

CurlTransfer::Outcome NoClient() { return {0, {}, "the HTTP client could not start"}; }

// The main loop's transfers, by easy handle.
struct MainLoop {
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  // The order matters to libcurl: easy handles leave the multi handle, then are freed by clear(),
  // and the multi handle goes last.
  ~MainLoop() {
    for (auto& [curl, transfer] : running) curl_multi_remove_handle(multi, curl);
    running.clear();
    if (multi) curl_multi_cleanup(multi);
  }
};

// No lock guards this state, so Start, Poll and Running belong on one thread. Perform doesn't
// touch it.
MainLoop& Loop() {
  static MainLoop loop;
  return loop;
}

}  // namespace

CurlTransfer::Outcome CurlTransfer::Perform(const std::string& url, const std::string& body,
                                            const HttpSettings& settings) {
  auto transfer = Prepare(url, body, settings);
  if (!transfer->curl) return NoClient();
  return OutcomeOf(*transfer, curl_easy_perform(transfer->curl));
}

void CurlTransfer::Start(const std::string& url, std::string body, const HttpSettings& settings,
                         Done done) {
  MainLoop& loop = Loop();
  if (!loop.multi) loop.multi = curl_multi_init();
  auto transfer = Prepare(url, std::move(body), settings);
  if (!transfer->curl || !loop.multi ||
      curl_multi_add_handle(loop.multi, transfer->curl) != CURLM_OK) {
    // On failure the callback runs before Start returns.
    done(NoClient());
    return;
  }
  transfer->done = std::move(done);
  CURL* key = transfer->curl;
  loop.running[key] = std::move(transfer);
  // Gets the request moving at once instead of at the next Poll. It may also deliver other
  // transfers that have finished.
  Poll();
}

void CurlTransfer::Poll() {
  MainLoop& loop = Loop();
  // Also covers the time before the first Start, when multi is still null.
  if (loop.running.empty()) return;
  int stillRunning = 0;
  curl_multi_perform(loop.multi, &stillRunning);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(loop.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const CURLcode result = msg->data.result;  // msg dies with the handle's removal
    auto it = loop.running.find(msg->easy_handle);
    if (it == loop.running.end()) continue;
    // Taken out of the map before the callback, so Running() no longer counts it there.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    loop.running.erase(it);
    curl_multi_remove_handle(loop.multi, transfer->curl);
    Outcome out = OutcomeOf(*transfer, result);
    // The callback may start another post, which Poll would meet again: hand over last.
    Done done = std::move(transfer->done);
    // Frees the handle and buffers first; the outcome already owns the answer's text.
    transfer.reset();
    done(std::move(out));
  }
}

int CurlTransfer::Running() { return static_cast<int>(Loop().running.size()); }

}  // namespace engine

#else
// The browser build has no web client: every post ends at once with WebRequest's
// "no web client" error.
#include "engine/platform/WebRequest.h"

namespace engine {

CurlTransfer::Outcome CurlTransfer::Perform(const std::string&, const std::string&,
                                            const HttpSettings&) {
  return {0, {}, WebRequest::kNoWebClient};
}

void CurlTransfer::Start(const std::string&, std::string, const HttpSettings&, Done done) {
  // The callback runs inside Start, so nothing is left for Poll to do.
  done(Perform({}, {}, {}));
}

void CurlTransfer::Poll() {}

int CurlTransfer::Running() { return 0; }

}  // namespace engine
#endif

/*
 * Answers store requests over HTTP from a background thread, using either the configuration or
 * answers queued beforehand. The three POST paths share one handler: Handle parses and records the
 * form, takes the next queued answer for the path, then sends it as scripted or hands over to the
 * Answer method of that path. The handler and the owner share config_, scripted_, received_ and
 * stopping_ under mutex_. The fields server_, thread_ and port_ have no lock, so Start and Stop
 * must not run at the same time.
 */
#include "sdk/sim/StoreSimulator.h"

#ifdef __EMSCRIPTEN__
// A page cannot listen on a port: in the browser build the simulator never starts.
namespace httplib {
// The unique_ptr member needs a complete Server type where the constructor and destructor are
// defined, so an empty class serves here.
class Server {};
}  // namespace httplib

StoreSimulator::StoreSimulator(StoreSimConfig config) : config_(std::move(config)) {}
StoreSimulator::~StoreSimulator() = default;
// Gives the same result as a failed bind, so a caller that handles -1 covers this build too.
int StoreSimulator::Start(int) { return -1; }
void StoreSimulator::Stop() {}
void StoreSimulator::Script(const std::string&, StoreSimAnswer) {}
std::vector<StoreSimulator::Received> StoreSimulator::received() const { return {}; }
void StoreSimulator::SetConfig(StoreSimConfig config) { config_ = std::move(config); }
std::string StoreSimulator::Received::Field(const std::string&) const { return {}; }

#else

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/Util.h"
#include "studio/HykbToken.h"
#include "studio/StoreSettings.h"

namespace {

// Gives 0 to 15 for a hex digit of either case ('b' is 11) and -1 for other characters; UrlDecode
// uses the sign as its validity test.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes form encoding, so "a%2Bb+c" becomes "a+b c". A percent sign without two hex digits after
// it, as in "100%", is copied unchanged.
std::string UrlDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits before decoding, so an encoded '&' or '=' stays inside its value. Order and duplicate
// names are kept, and "a=1&&b" gives a="1" and b="".
std::vector<std::pair<std::string, std::string> > ParseForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string> > fields;
  std::size_t start = 0;
  // After a trailing '&' start equals the size, which substr still accepts; that pass finds an
  // empty pair and the next start ends the loop.
  while (start <= body.size() && !body.empty()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (!pair.empty()) {
      // Only the first '=' separates, so "k=a=b" has the value "a=b". Without one, equals is npos
      // and substr takes the whole pair as the name.
      fields.emplace_back(UrlDecode(pair.substr(0, equals)),
                          equals == std::string::npos ? "" : UrlDecode(pair.substr(equals + 1)));
    }
    start = end + 1;
  }
  return fields;
}

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

// Builds the error record for each refusal in AnswerGift: status 400, with the error code both at
// the top level and as dev_message.
void GiftError(httplib::Response& response, const std::string& error, const std::string& message) {
  AnswerJson(
      response, 400,
      {{"error", error}, {"message", message}, {"info", {{"dev_message", error}, {"hint", ""}}}});
}

}  // namespace

// The first field of that name wins. A missing field and an empty one look the same to the caller.
std::string StoreSimulator::Received::Field(const std::string& name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return {};
}

StoreSimulator::StoreSimulator(StoreSimConfig config) : config_(std::move(config)) {}

// The thread must be joined before the members go: destroying a joinable std::thread ends the
// process.
StoreSimulator::~StoreSimulator() { Stop(); }

// Ends an earlier run first, so it can be called again; the configuration, queued answers and
// recorded requests carry over.
int StoreSimulator::Start(int port) {
  Stop();
  {
    std::lock_guard lock(mutex_);
    // The Stop above has set this flag; left set, it would cut short every scripted delay of the
    // new run.
    stopping_ = false;
  }
  server_ = std::make_unique<httplib::Server>();
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server_->Post(StoreSettings::kGiftPath, handler);
  server_->Post(StoreSettings::kActivityKeyPath, handler);
  server_->Post(StoreSettings::kCheckUpdatePath, handler);
  // Serves "/a/123.htm" as "HYKB game 123" and "/f/123.htm" as the forum page. These requests
  // bypass Handle, so they are neither recorded nor scriptable.
  server_->Get(R"(/(a|f)/([0-9]+)\.htm)",
               [](const httplib::Request& request, httplib::Response& response) {
                 const std::string what = std::string(request.matches[1]) == "a" ? "game" : "forum";
                 response.set_content("<html><body><h1>HYKB " + what + " " +
                                          std::string(request.matches[2]) + "</h1></body></html>",
                                      "text/html");
               });
  // Binding happens on the calling thread, before the listener starts, so a port in use is
  // reported directly as -1.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ < 0) {
    server_.reset();
    return -1;
  }
  // The listener uses server_ until it returns, so the server may be reset only after the join.
  // The wait below keeps Start from returning before the server runs.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

// The order matters: the flag releases handlers waiting in Sleep, stop() ends the listener, the
// join waits for it, and only then is the server destroyed. Without a running server it does no
// more than set the flag.
void StoreSimulator::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

// Answers for a path are used in the order queued, one per request. The path must equal the
// request path exactly, and queuing before Start works too.
void StoreSimulator::Script(const std::string& path, StoreSimAnswer answer) {
  std::lock_guard lock(mutex_);
  scripted_[path].push_back(std::move(answer));
}

// Returns a copy, so the caller can read it while further requests are being recorded.
std::vector<StoreSimulator::Received> StoreSimulator::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

// A request already being answered keeps the copy of the configuration it took; later ones see the
// new values.
void StoreSimulator::SetConfig(StoreSimConfig config) {
  std::lock_guard lock(mutex_);
  config_ = std::move(config);
}

// Removes the answer it returns. With an empty queue it gives a default-constructed
// StoreSimAnswer, and indexing creates the queue for a path not seen before.
StoreSimAnswer StoreSimulator::NextAnswer(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto& queue = scripted_[path];
  if (queue.empty()) return {};
  StoreSimAnswer answer = queue.front();
  queue.pop_front();
  return answer;
}

// Sleeps in short slices so that Stop never waits for a long scripted delay.
bool StoreSimulator::Sleep(int ms) const {
  // The steady clock keeps the delay right even if the system time is changed meanwhile.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    {
      // The lock covers just the flag check, so Stop and other requests can take the mutex between
      // slices. False tells Handle to abandon the answer.
      std::lock_guard lock(mutex_);
      if (stopping_) return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Replaces each "{name}" in the body with the value of that form field: "{key}" becomes "KB100"
// when the form has key=KB100. Placeholders without a matching field stay.
std::string StoreSimulator::Echoed(std::string body, const Received& form) {
  for (const auto& [name, value] : form.fields) {
    const std::string placeholder = "{" + name + "}";
    // The search resumes behind the inserted value, so a value containing its own placeholder
    // cannot make the loop endless.
    for (std::size_t at = body.find(placeholder); at != std::string::npos;
         at = body.find(placeholder, at + value.size())) {
      body.replace(at, placeholder.size(), value);
    }
  }
  return body;
}

void StoreSimulator::Handle(const httplib::Request& request, httplib::Response& response) {
  Received form{request.path, ParseForm(request.body)};
  {
    std::lock_guard lock(mutex_);
    // Recorded before any delay or scripted failure, so received() also lists requests whose
    // answer was dropped or cut off.
    received_.push_back(form);
  }
  const StoreSimAnswer answer = NextAnswer(request.path);
  if (answer.delayMs > 0 && !Sleep(answer.delayMs)) return;
  switch (answer.kind) {
    case StoreSimAnswer::Kind::Status:
      response.status = answer.status;
      response.set_content("{\"error\":\"server_error\",\"message\":\"\"}", "application/json");
      return;
    case StoreSimAnswer::Kind::Body:
      response.status = answer.status;
      response.set_content(answer.body, "application/json");
      return;
    case StoreSimAnswer::Kind::Echo:
      response.status = answer.status;
      response.set_content(Echoed(answer.body, form), "application/json");
      return;
    case StoreSimAnswer::Kind::Malformed:
      response.status = 200;
      // The JSON breaks off inside an object while the status is 200, so the client's parser has
      // to detect the failure.
      response.set_content("{\"code\": \"100\", \"result\": {\"msg\": ", "application/json");
      return;
    case StoreSimAnswer::Kind::Drop:
      // Promises a body, sends a piece of it and gives up: the client sees the
      // connection end in the middle of the answer.
      response.status = 200;
      // The declared length is 1000 bytes but only the 8 of the opening fragment are written;
      // returning false then cancels the transfer.
      response.set_content_provider(1000, "application/json",
                                    [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset == 0) sink.write("{\"code\":", 8);
                                      return false;
                                    });
      return;
    case StoreSimAnswer::Kind::Normal:
      // Goes on to the real checks below. The activity and update methods also get the answer,
      // because its code can override theirs.
      break;
  }
  if (request.path == StoreSettings::kGiftPath) AnswerGift(form, response);
  if (request.path == StoreSettings::kActivityKeyPath) AnswerActivity(form, answer, response);
  if (request.path == StoreSettings::kCheckUpdatePath) AnswerUpdate(form, answer, response);
}

// Checks client id, time stamp, signature and gift code in that order, and the first failure
// decides the error.
void StoreSimulator::AnswerGift(const Received& form, httplib::Response& response) {
  StoreSimConfig config;
  {
    std::lock_guard lock(mutex_);
    // Works on a copy, so the lock is not held while hashing and building JSON, and one request
    // sees one configuration throughout.
    config = config_;
  }
  const std::string timestamp = form.Field("timestamp");
  const std::string nonce = form.Field("nonce_str");
  if (form.Field("client_id") != config.tapClientId)
    return GiftError(response, "invalid_client", "客户端无效");
  const auto sentAt = Util::ParseInt32(timestamp);
  const long long now = static_cast<long long>(std::time(nullptr));
  // A missing or unreadable stamp counts as expired. The difference is absolute: with a limit of
  // 300, a stamp 300 seconds early or late passes and 301 fails.
  if (!sentAt || std::llabs(now - *sentAt) > config.maxClockSkewSeconds) {
    return GiftError(response, "timestamp_expired", "请求已过期，请校准手机时间");
  }
  // The hash covers the time stamp as the text received, not the parsed number, so leading zeros
  // would matter.
  if (form.Field("sign") != Util::SHA1Hex(timestamp + nonce + config.tapClientId)) {
    return GiftError(response, "invalid_sign", "签名错误");
  }
  auto gift = config.gifts.find(form.Field("gift_code"));
  if (gift == config.gifts.end()) return GiftError(response, "not_found", "兑换码不存在");
  const nlohmann::json content = {{"name", gift->second.first}, {"number", gift->second.second}};
  AnswerJson(response, 200,
             {{"activity_id", "sim-activity"},
              {"nonce_str", nonce},
              {"timestamp", *sentAt},
              {"content", content},
              {"content_obj", nlohmann::json::array({content})},
              {"sign", ""},
              {"c_sign", ""},
              {"error", 0},
              {"success", true}});
}

// Picks the result code from the first source that gives one: the script, the token check (102),
// the device check (116), the key itself, the configured codes, then 104. The HTTP status stays
// 200 in each case.
void StoreSimulator::AnswerActivity(const Received& form, const StoreSimAnswer& answer,
                                    httplib::Response& response) {
  StoreSimConfig config;
  {
    std::lock_guard lock(mutex_);
    config = config_;
  }
  const std::string key = form.Field("key");
  std::string code = answer.code;
  if (code.empty() && form.Field("token") != HykbToken::Activity(form.Field("ts"), key))
    code = "102";
  if (code.empty() && form.Field("device").empty()) code = "116";
  // A key starting with "KB" and three digits names its own result: "KB116X" gives "116". The
  // length test comes first because it guards the indexes 2 to 4.
  if (code.empty() && key.size() >= 5 && key.rfind("KB", 0) == 0 &&
      std::isdigit(static_cast<unsigned char>(key[2])) &&
      std::isdigit(static_cast<unsigned char>(key[3])) &&
      std::isdigit(static_cast<unsigned char>(key[4]))) {
    code = key.substr(2, 3);
  }
  if (code.empty()) {
    auto it = config.activityCodes.find(key);
    code = it != config.activityCodes.end() ? it->second : "104";
  }
  AnswerJson(response, 200, {{"code", code}, {"msg", "result " + code}});
}

// The token must match the game id, service key and time stamp. Unlike in AnswerActivity, this
// check comes before the scripted code, so a bad token gives 102 even when a code is queued.
void StoreSimulator::AnswerUpdate(const Received& form, const StoreSimAnswer& answer,
                                  httplib::Response& response) {
  StoreSimConfig config;
  {
    std::lock_guard lock(mutex_);
    config = config_;
  }
  if (form.Field("token") !=
      HykbToken::GameAction(form.Field("gameid"), config.hykbServiceKey, form.Field("ts"))) {
    return AnswerJson(response, 200, {{"code", "102"}, {"msg", "token error"}});
  }
  const std::string code = answer.code.empty() ? config.updateCode : answer.code;
  AnswerJson(response, 200,
             {{"code", code},
              {"result",
               {{"msg", ""},
                {"download_url", "http://127.0.0.1/download"},
                {"force_update", config.forceUpdate},
                {"tiptxt", ""},
                {"last_client_version", config.lastClientVersion}}}});
}

#endif

#pragma once
// A loopback stand-in for the store web services (cpp-httplib), for tests and for a
// person trying the TapTap and HYKB channels (`scripts/run.sh --store-sim`):
//   POST /api/v1.0/cdk/game/submit-simple   TapTap gift codes: checks client id,
//        time-stamp freshness and the SHA-1 signature; 200 with the gift's name and
//        number, or 400 with the error record.
//   POST /hykb/admincdkey/codesapi.php      HYKB activity codes: checks the MD5
//        token; answers {"code", "msg"} with the code's result.
//   POST /hykb/gave/api/ApiGameActionV2.php HYKB version check: checks the token;
//        answers the configured version record.
//   GET  /a/<id>.htm, /f/<id>.htm            stand-in HYKB game and forum pages.
// Script() queues answers per path (a delay, a status, a body, a malformed body, a
// dropped connection). Binds 127.0.0.1 only; thread-safe.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/sim/StoreSimAnswer.h"
#include "sdk/sim/StoreSimConfig.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class StoreSimulator {
 public:
  struct Received {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // in the order sent
    std::string Field(const std::string& name) const;
  };

  explicit StoreSimulator(StoreSimConfig config = {});
  ~StoreSimulator();
  StoreSimulator(const StoreSimulator&) = delete;
  StoreSimulator& operator=(const StoreSimulator&) = delete;

  // Listens on 127.0.0.1:port (0: a free port); the port, or -1 when it cannot bind.
  int Start(int port = 0);
  void Stop();
  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Script(const std::string& path, StoreSimAnswer answer);
  std::vector<Received> received() const;
  void SetConfig(StoreSimConfig config);

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  static std::string Echoed(std::string body, const Received& form);
  StoreSimAnswer NextAnswer(const std::string& path);
  bool Sleep(int ms) const;
  void AnswerGift(const Received& form, httplib::Response& response);
  void AnswerActivity(const Received& form, const StoreSimAnswer& answer,
                      httplib::Response& response);
  void AnswerUpdate(const Received& form, const StoreSimAnswer& answer,
                    httplib::Response& response);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  StoreSimConfig config_;
  std::map<std::string, std::deque<StoreSimAnswer>> scripted_;
  std::vector<Received> received_;
  bool stopping_ = false;
};

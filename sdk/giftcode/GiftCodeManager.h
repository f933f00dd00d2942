#pragma once
// Redeems TapTap gift codes: a signed form post to the gift-code service, with the
// loading panel up while it waits. sign = SHA-1 of the decimal time stamp, the nonce
// and the client id, joined without separators. The player identifier sent is the
// TapTap character id on the TapTap channel, the HYKB user id on the HYKB channel,
// the user identifier elsewhere (and whenever the chosen one is empty).
//
// Answers are untrusted: a 200 whose body is not a success record carrying a gift
// fails like an error answer; an error answer shows the service's message, and when
// it has none (no answer at all, a malformed body) a text of ours. The callback runs
// only for a success record. Logs mask signatures; the client token is never used.
//
// Presses while a request waits each start their own request: each keeps its own
// code, time stamp, signature and callback, and its answer goes to its own callback
// (the manager's fields show the latest request). The loading panel stays up until
// the last one is answered. The host and the nonce come from StoreSettings. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/platform/WebForm.h"
#include "engine/time/Coroutine.h"
#include "sdk/giftcode/GiftCodeCallBack.h"

namespace engine {
class TypeRegistry;
class WebRequest;
}  // namespace engine

class GiftCodeManager : public Singleton<GiftCodeManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string characterId;
  std::string giftUrl;  // run-time: StoreSettings' host + the service's path
  std::string giftCode;
  std::string nonceStr;
  std::string sign;
  std::int32_t timestamp = 0;
  std::string clientId;
  GiftCodeCallBack giftCodeCallback;

  void Awake() override;
  // Requests still waiting die with the manager's routines: the loading panel (which
  // outlives the scene) must not stay up for them.
  void OnDisable() override;

  void UseGiftCode(const std::string& code, GiftCodeCallBack callBack);
  static std::string CalculateSHA1(const std::string& input);
  // The signature input: T, N and C joined.
  static std::string SignInput(std::int32_t timestamp, const std::string& nonce,
                               const std::string& clientId);

  // Requests sent and not yet answered.
  int pendingRequests() const { return pending_; }

 private:
  // What one request sends and whom its answer goes to.
  struct Request {
    std::string url;
    std::string code;
    std::string nonce;
    std::int32_t timestamp = 0;
    std::string sign;
    GiftCodeCallBack callBack;
  };

  engine::Coroutine RequestRoutine(Request sent);
  std::string ChoosePlayerId();
  engine::WebForm BuildForm(const Request& request);
  // `secrets`: the request's secret values, masked wherever the answer echoes them.
  void OnAnswer(const engine::WebRequest& answer, const GiftCodeCallBack& callBack,
                const std::vector<std::string>& secrets);
  // A fly tip of our text for the service's error name (empty: the generic failure).
  void ShowFailure(const std::string& error);
  static std::string ReadClientId();

  int pending_ = 0;
};

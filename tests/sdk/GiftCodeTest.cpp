// Gift codes against the store simulator over real HTTP on loopback: what is refused
// locally, what is sent and how it is signed, and every kind of answer ending in the
// right path with the loading panel hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "StoreWorld.h"
#include "core/Util.h"
#include "engine/widgets/InputField.h"
#include "sdk/FreeHints.h"
#include "sdk/ServiceConsent.h"
#include "sdk/giftcode/GiftCodeManager.h"
#include "sdk/panels/GiftCodeUI.h"
#include "sdk/taptap/QZTapSDK.h"

namespace {

using sdktest::StoreWorld;

// Gives the hub and the simulator the same tapClientId. The client id is part of the signed text,
// so with two different ids the simulator would compute another signature and refuse the codes.
class GiftCodeTest : public ::testing::Test {
 protected:
  GiftCodeTest() {
    hub = store.world.MakeHub(false, false);
    SDKDataV2 data;
    data.tapClientId = "trickpath-client";
    hub->SetSdkData(data);
    StoreSimConfig config;
    config.tapClientId = "trickpath-client";
    store.simulator->SetConfig(config);
    // Null when the store world has no UI manager or its panel is of another type, so a test that
    // uses the panel asserts it first.
    panel =
        store.uiManager ? dynamic_cast<GiftCodeUI*>(store.uiManager->giftCodeUI.get()) : nullptr;
  }

  // Submits `input` through the panel as a press of its OK button would.
  void Submit(const std::string& input) {
    panel->inputField.get()->set_text(input);
    panel->Submit();
  }
  // Goes straight to the manager, past the panel and its length check. The callback does nothing
  // but append, so an empty `gifts` means that it was never called.
  void Redeem(const std::string& code) {
    GiftCodeManager::Instance()->UseGiftCode(
        code, [this](const GCResponseData& gift) { gifts.push_back(gift); });
  }

  // Declared before the other members, so it is ready when the constructor body uses it and is
  // destroyed last, after `log`.
  StoreWorld store;
  SDKManagerV2* hub = nullptr;
  GiftCodeUI* panel = nullptr;
  std::vector<GCResponseData> gifts;
  sdktest::LogLines log;
};

// The three parts are joined in decimal and plain text with no separator: 1700000000, tPn5x and
// cid give 1700000000tPn5xcid. The digest of "abc" is the well-known SHA-1 test value and pins the
// lower-case hex form.
TEST(GiftCodeSigning, TheSignatureIsSha1OfTimeNonceAndClientJoined) {
  EXPECT_EQ(GiftCodeManager::SignInput(1700000000, "tPn5x", "cid"), "1700000000tPn5xcid");
  EXPECT_EQ(GiftCodeManager::CalculateSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(GiftCodeManager::CalculateSHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

// AcceptedCode returns the trimmed code, or an empty string for a refusal. Length is counted in
// characters, not bytes: the Chinese code has 11 characters of 3 bytes each, and its 33 bytes
// would fail a limit of 15 counted in bytes.
TEST(GiftCodeLength, OnlyTenToFifteenCharactersAfterTrimmingAreAccepted) {
  struct Case {
    std::string input;
    std::string accepted;
  };
  const std::vector<Case> cases = {
      {"123456789", ""},                       // 9
      {"1234567890", "1234567890"},            // 10
      {"123456789012345", "123456789012345"},  // 15
      {"1234567890123456", ""},                // 16
      {"  1234567890  ", "1234567890"},        // trimmed before the test
      {" \t123456789 ", ""},                   // 9 once trimmed
      {"             ", ""},
      {"", ""},
      {"礼包码礼包码礼包码礼包", "礼包码礼包码礼包码礼包"},  // 11 characters, 33 bytes
  };
  for (const auto& c : cases)
    EXPECT_EQ(GiftCodeUI::AcceptedCode(c.input), c.accepted) << "'" << c.input << "'";
}

TEST_F(GiftCodeTest, WrongLengthsNeverReachTheNetworkAndRightOnesAreSentTrimmed) {
  ASSERT_NE(panel, nullptr);
  // The callback is empty because this test looks at the forms that were sent, not at the gifts.
  panel->Show([](const GCResponseData&) {});
  for (const std::string wrong : {"123456789", "1234567890123456"}) {
    Submit(wrong);
    EXPECT_EQ(panel->inputField.get()->text, "") << wrong;
  }
  // A request needs some frames to go out, so the simulator's list is checked after twenty steps
  // and not straight after the press.
  store.world.Step(20);
  EXPECT_TRUE(store.simulator->received().empty());
  // Stops the test before back() is called on an empty list, which would be undefined behaviour.
  ASSERT_FALSE(store.flyTips.empty());
  EXPECT_EQ(store.flyTips.back(), "Please enter a valid code");

  // TRICKPATH01 is 11 characters once its spaces are gone, and the second code has exactly 15, the
  // upper limit. Waiting between the two fixes their order, so received[0] and received[1] can be
  // told apart below.
  Submit("  TRICKPATH01 ");
  store.WaitForAnswers();
  Submit("ABCDEFGHIJKLMNO");
  store.WaitForAnswers();
  const auto received = store.simulator->received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Field("gift_code"), "TRICKPATH01");
  EXPECT_EQ(received[1].Field("gift_code"), "ABCDEFGHIJKLMNO");
  EXPECT_TRUE(panel->IsShow());
}

TEST_F(GiftCodeTest, TheFormIsSignedAndCarriesTheUserIdOnTapTapWithoutCharacterId) {
  Redeem("TRICKPATH01");
  store.WaitForAnswers();
  const auto received = store.simulator->received();
  ASSERT_EQ(received.size(), 1u);
  std::vector<std::string> names;
  // The names are kept in the order sent and compared as a list, so a missing, extra or moved
  // field fails the test.
  for (const auto& [name, value] : received[0].fields) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str",
                                             "timestamp", "sign"}));
  const auto& form = received[0];
  EXPECT_EQ(form.Field("client_id"), "trickpath-client");
  EXPECT_EQ(form.Field("character_id"), store.main->utid);
  // The timestamp and nonce are made during the request, so the expected signature is worked out
  // from the values that were actually sent.
  EXPECT_EQ(form.Field("sign"),
            Util::SHA1Hex(form.Field("timestamp") + form.Field("nonce_str") + "trickpath-client"));
  EXPECT_FALSE(log.Contains(form.Field("sign")));
  EXPECT_FALSE(log.Contains("TRICKPATH01"));
  // The masked field proves that the form was logged at all. Without it the two checks above would
  // also pass on an empty log.
  EXPECT_TRUE(log.Contains("sign=***"));
  ASSERT_EQ(gifts.size(), 1u);  // the simulator checked the signature and its freshness
  EXPECT_EQ(gifts[0].content.name, "free_hint");
  EXPECT_EQ(gifts[0].content.number, 3);
}

// One manager goes through all the cases in turn, so a case that left a request pending or the
// loading panel up would also disturb the next one.
TEST_F(GiftCodeTest, AnswersThatAreNoGiftEndInTheFailurePathWithTheLoadingPanelHidden) {
  struct Case {
    const char* name;
    StoreSimAnswer answer;
    std::string tip;
  };
  const std::string ours = "The code couldn't be redeemed. Please try again later.";
  // Only the error "used" has its own text; the others fall back to `ours`. Several bodies are
  // well-formed JSON and must still be refused: a name that is a number, a count of 1e12, or 5000
  // arrays nested in each other.
  const std::vector<Case> cases = {
      // A known error gets our words; the service's message (its language, not the
      // player's) goes only to the log.
      {"known error",
       StoreSimAnswer::WithBody(400, R"({"error":"used","message":"该兑换码已被使用"})"),
       "This code has already been used."},
      {"unknown error",
       StoreSimAnswer::WithBody(400, R"({"error":"quota","message":"领取次数已达上限"})"), ours},
      {"server error", StoreSimAnswer::WithStatus(500), ours},
      {"malformed 200", StoreSimAnswer::MalformedBody(), ours},
      {"200 without a gift", StoreSimAnswer::WithBody(200, R"({"success":true})"), ours},
      {"wrong types", StoreSimAnswer::WithBody(200, R"({"content":{"name":7,"number":"3"}})"),
       ours},
      {"number out of range",
       StoreSimAnswer::WithBody(200, R"({"content":{"name":"free_hint","number":1e12}})"), ours},
      {"deep nesting",
       StoreSimAnswer::WithBody(200, std::string(5000, '[') + std::string(5000, ']')), ours},
      {"huge body", StoreSimAnswer::WithBody(200, "{\"a\":\"" + std::string(400000, 'x') + "\"}"),
       ours},
      {"error message of the wrong type", StoreSimAnswer::WithBody(400, R"({"message":{"x":1}})"),
       ours},
      {"long error message",
       StoreSimAnswer::WithBody(400, "{\"message\":\"" + std::string(500, 'm') + "\"}"), ours},
      {"dropped connection", StoreSimAnswer::Dropped(), ours},
  };
  for (const auto& c : cases) {
    store.simulator->Script(StoreSettings::kGiftPath, c.answer);
    // Emptied for each case, so that the size check below counts this case's tips alone.
    store.flyTips.clear();
    Redeem("TRICKPATH01");
    // Checked before any frame has run: the panel must be up as soon as the call returns.
    EXPECT_TRUE(store.LoadingShown()) << c.name;
    store.WaitForAnswers();
    EXPECT_FALSE(store.LoadingShown()) << c.name;
    // One tip at a time: this one starts once the last case's has gone.
    for (int i = 0; i < 100 && store.flyTips.empty(); ++i) store.world.StepSeconds(0.1f);
    // The loop above gives up after 100 steps of 0.1 seconds, ten simulated seconds, so a tip that
    // never comes fails here instead of hanging the test.
    ASSERT_EQ(store.flyTips.size(), 1u) << c.name;
    EXPECT_EQ(store.flyTips[0], c.tip) << c.name;
  }
  // The service's own words for the unknown error must still reach the log, since the player is
  // shown the general text instead.
  EXPECT_TRUE(log.Contains("领取次数已达上限"));
  EXPECT_TRUE(gifts.empty());
}

// Both requests share one loading panel. It has to stay up while either of them is pending, and go
// once pendingRequests is back to 0.
TEST_F(GiftCodeTest, ASecondPressWhileTheFirstWaitsIsAnsweredToo) {
  store.simulator->Script(StoreSettings::kGiftPath, StoreSimAnswer::Delay(300));
  Redeem("TRICKPATH01");
  Redeem("TRICKPATH-ONE");
  // Three steps are far shorter than the scripted delay of 300 ms, so a request is still waiting
  // when the panel is checked.
  store.world.Step(3);
  EXPECT_TRUE(store.LoadingShown());
  store.WaitForAnswers();
  EXPECT_FALSE(store.LoadingShown());
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(GiftCodeManager::Instance()->pendingRequests(), 0);
}

// The first request waits while the second is answered: each answer reaches the
// callback of the press that asked for it, and each form carries its own code.
TEST_F(GiftCodeTest, TwoRequestsInFlightEachGetTheirOwnAnswer) {
  store.simulator->Script(StoreSettings::kGiftPath, StoreSimAnswer::Delay(300));
  std::vector<std::string> heard;
  // Makes a callback that labels its answer with the press it belongs to. `heard` is held by
  // reference and must outlive both requests; `press` is a string literal, so the copied pointer
  // stays valid.
  auto keep = [&heard](const char* press) {
    return [&heard, press](const GCResponseData& gift) {
      heard.push_back(std::string(press) + ":" + std::to_string(gift.content.number));
    };
  };
  GiftCodeManager::Instance()->UseGiftCode("TRICKPATH01", keep("first"));
  GiftCodeManager::Instance()->UseGiftCode("TRICKPATH-ONE", keep("second"));
  store.WaitForAnswers();
  // The answers may come in any order, so they are sorted before the comparison. The two codes are
  // worth different amounts, 3 and 1, so swapped answers would show up as "first:1" and
  // "second:3".
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"first:3", "second:1"}));
  const auto received = store.simulator->received();
  ASSERT_EQ(received.size(), 2u);
  std::set<std::string> codes;
  // Collected in a set because the order in which the two forms arrive doesn't matter here.
  for (const auto& form : received) codes.insert(form.Field("gift_code"));
  EXPECT_EQ(codes, (std::set<std::string>{"TRICKPATH01", "TRICKPATH-ONE"}));
}

TEST_F(GiftCodeTest, NothingIsSentAfterTheOutsideServicesWereRefusedOrInARunWithoutNetwork) {
  for (ServiceConsent::State off :
       {ServiceConsent::State::Refused, ServiceConsent::State::Offline}) {
    ServiceConsent::Set(off);
    Redeem("TRICKPATH01");
    store.WaitForAnswers();
    // The consent state is static and would outlive this pass and this test, so it is put back
    // before the checks.
    ServiceConsent::Set(ServiceConsent::State::NotAsked);
    EXPECT_TRUE(store.simulator->received().empty());
    EXPECT_FALSE(store.LoadingShown());
  }
}

TEST_F(GiftCodeTest, TheLoadingPanelGoesWhenTheManagerGoesWhileARequestWaits) {
  store.simulator->Script(StoreSettings::kGiftPath, StoreSimAnswer::Delay(300));
  Redeem("TRICKPATH01");
  EXPECT_TRUE(store.LoadingShown());
  // Switching the manager's object off must hide the panel within this call, because no frame runs
  // before the next check.
  GiftCodeManager::Instance()->gameObject()->SetActive(false);
  EXPECT_FALSE(store.LoadingShown());
  // Lets the delayed answer come in, so that the empty list shows it was dropped and not merely
  // late.
  store.WaitForAnswers();
  EXPECT_TRUE(gifts.empty());
}

// The count is followed through the calls: 3 from the first gift, still 3 after the hat and after
// the gift of -4, then held at kMaxCount when 1000 are added, and one less after UseOne.
TEST_F(GiftCodeTest, RedeemedGiftsGrantFreeHintsAndUnknownOnesNothing) {
  EXPECT_EQ(FreeHints::Add(0), 0);
  EXPECT_EQ(FreeHints::Count(), 0);
  GCResponseData hint;
  hint.content = {"free_hint", 3};
  EXPECT_EQ(FreeHints::Redeem(hint), "Free hints received: 3");
  GCResponseData hat;
  hat.content = {"golden_hat", 5};
  EXPECT_EQ(FreeHints::Redeem(hat), "Gift received: golden_hat (it has no use in this game)");
  GCResponseData negative;
  negative.content = {"free_hint", -4};
  FreeHints::Redeem(negative);
  EXPECT_EQ(FreeHints::Count(), 3);
  FreeHints::Add(1000);
  EXPECT_EQ(FreeHints::Count(), FreeHints::kMaxCount);
  EXPECT_TRUE(FreeHints::UseOne());
  EXPECT_EQ(FreeHints::Count(), FreeHints::kMaxCount - 1);
}

// A hostile service echoes the code, the signature and the client token in its messages and sends
// control characters, NUL and a bidirectional override: the log shows neither secret,
// and the player sees the message cleaned.
TEST_F(GiftCodeTest, AHostileAnswerLeaksNoSecretAndShowsOnlyOurText) {
  // JSON escapes: an override, NUL, a line feed and an escape sequence in the message.
  const std::string body =
      R"({"message":"Code {gift_code} \u202Eused\u0000\n\u001b[31m again",)"
      R"("info":{"dev_message":"sign {sign} for {gift_code}, token tok-secret-123"}})";
  // The fixture sets no client token, so the hub gets its data again with one that the service can
  // echo.
  SDKDataV2 data;
  data.tapClientId = "trickpath-client";
  data.tapClientToken = "tok-secret-123";
  hub->SetSdkData(data);
  // Echo puts the code and the signature of the request in place of {gift_code} and {sign}, so the
  // answer carries the real values.
  store.simulator->Script(StoreSettings::kGiftPath, StoreSimAnswer::Echo(400, body));
  Redeem("TRICKPATH01");
  store.WaitForAnswers();
  // Waits a little longer than one tip interval, so a second tip held back behind the first would
  // have appeared and would fail the size check.
  store.world.StepSeconds(UIManager::kFlyTipInterval + 0.1f);
  const auto received = store.simulator->received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_FALSE(log.Contains("TRICKPATH01"));
  EXPECT_FALSE(log.Contains(received[0].Field("sign")));
  // Shows that the developer message was logged with all three values masked, and not left out
  // altogether.
  EXPECT_TRUE(log.Contains("sign *** for ***, token ***"));
  // These three bytes are U+202E in UTF-8, the override that the body writes as a JSON escape.
  EXPECT_FALSE(log.Contains("\xE2\x80\xAE"));
  // The service's message reaches the log only; the player reads our own text.
  ASSERT_EQ(store.flyTips.size(), 1u);
  EXPECT_EQ(store.flyTips[0], "The code couldn't be redeemed. Please try again later.");
}

}  // namespace

namespace {

// A fixture of its own, because the shorter timeout has to be in the platform settings while the
// store world is being built.
class GiftCodeTimeoutTest : public ::testing::Test {
 protected:
  GiftCodeTimeoutTest()
      : store(true, [](engine::PlatformSettings& s) {
          s.file["store"] = {{"totalTimeoutMs", 300}};
        }) {
    store.world.MakeHub(false, false);
  }
  StoreWorld store;
};

TEST_F(GiftCodeTimeoutTest, ATimeOutEndsInTheFailurePath) {
  // The answer is held for 3000 ms, ten times the total timeout of 300 ms, so the request gives up
  // long before it could arrive.
  store.simulator->Script(StoreSettings::kGiftPath, StoreSimAnswer::Delay(3000));
  bool called = false;
  GiftCodeManager::Instance()->UseGiftCode("TRICKPATH01",
                                           [&](const GCResponseData&) { called = true; });
  store.WaitForAnswers();
  EXPECT_FALSE(called);
  EXPECT_FALSE(store.LoadingShown());
  ASSERT_EQ(store.flyTips.size(), 1u);
  EXPECT_EQ(store.flyTips[0], "The code couldn't be redeemed. Please try again later.");
}

}  // namespace

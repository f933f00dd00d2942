// The HTTP client against the store simulator over loopback: answers, the error
// record, a time-out, a dropped connection, the body cap, and forms sent in order;
// each on a worker thread and on the main loop (no threads, as in the browser).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/Util.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebRequest.h"
#include "sdk/sim/StoreSimulator.h"
#include "studio/StoreSettings.h"

namespace {

// Forms are posted to a StoreSimulator and the finished request is checked for status, body and
// error text. A transport failure gives status 0, an empty body and an error; any HTTP answer,
// even a 500, gives its status and no error. WaitDone polls isDone every 5 ms for up to 20 seconds
// and returns the request either way, so a request that hangs shows up in the caller's checks. The
// fixture sets the thread mode before it starts the simulator, and each of its tests runs in both
// modes.
std::shared_ptr<engine::WebRequest> WaitDone(std::shared_ptr<engine::WebRequest> request) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request->isDone() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return request;
}

// The signature is the SHA-1 of the timestamp followed by the nonce, so for "1700000000" it hashes
// "1700000000abcde". One ts string serves both the field and the hash, so a clock tick between
// them cannot make them disagree. The order of the fields matters, as a test checks the first and
// last by position.
engine::WebForm SignedGiftForm(const std::string& code) {
  const std::string ts = std::to_string(std::time(nullptr));
  engine::WebForm form;
  form.Add("client_id", "");
  form.Add("gift_code", code);
  form.Add("character_id", "u1");
  form.Add("nonce_str", "abcde");
  form.Add("timestamp", ts);
  form.Add("sign", Util::SHA1Hex(ts + "abcde"));
  return form;
}

// The parameter: worker threads allowed.
class WebRequestTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    engine::Platform::SetThreadsAllowed(GetParam());
    // A fatal failure in SetUp makes gtest skip the test body, so no test posts to a simulator
    // that did not start.
    ASSERT_GT(sim.Start(), 0);
  }
  // The switch is process-wide, so the MainLoop runs must not leave it off for other tests.
  void TearDown() override { engine::Platform::SetThreadsAllowed(true); }
  std::string GiftUrl() const { return sim.Host() + StoreSettings::kGiftPath; }
  StoreSimulator sim;
};

TEST(WebFormTest, EncodesInOrderAndMasksSecrets) {
  engine::WebForm form;
  form.Add("a b", "x&y=z");
  form.Add("token", "secret-token");
  form.Add("empty", "");
  // A space becomes %20 and not a plus. The & and = inside a value are escaped, so the plain ones
  // can only be separators.
  EXPECT_EQ(form.Encoded(), "a%20b=x%26y%3Dz&token=secret-token&empty=");
  // A listed field with an empty value stays empty, so *** also tells the reader that a value was
  // present.
  EXPECT_EQ(form.Masked({"token", "empty"}), "a%20b=x%26y%3Dz&token=***&empty=");
  // Escaping works on UTF-8 bytes: this one character is three bytes and gives three escapes.
  EXPECT_EQ(engine::WebForm::Escape("兑"), "%E5%85%91");
}

TEST_P(WebRequestTest, SuccessAndErrorRecordsComeBackWithTheirStatus) {
  auto ok = WaitDone(engine::WebRequest::PostForm(GiftUrl(), SignedGiftForm("TRICKPATH01")));
  ASSERT_TRUE(ok->isDone());
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_NE(ok->text().find("\"free_hint\""), std::string::npos);
  EXPECT_EQ(ok->error(), "");

  auto unknown = WaitDone(engine::WebRequest::PostForm(GiftUrl(), SignedGiftForm("NOSUCHCODE1")));
  EXPECT_EQ(unknown->responseCode(), 400);
  EXPECT_NE(unknown->text().find("not_found"), std::string::npos);

  const auto received = sim.received();
  ASSERT_EQ(received.size(), 2u);
  const auto& fields = received[0].fields;
  // The empty client_id is sent too, otherwise only five fields would arrive.
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0].first, "client_id");
  EXPECT_EQ(fields[5].first, "sign");
}

TEST_P(WebRequestTest, TransportFailuresGiveNoStatusAndNoBody) {
  struct Case {
    const char* name;
    StoreSimAnswer answer;
    engine::HttpSettings http;
  };
  engine::HttpSettings shortWait;
  // Far below the 2000 ms delay of the case that uses it, so the client gives up first.
  shortWait.totalTimeoutMs = 300;
  engine::HttpSettings tinyCap;
  // The answer's body is longer than 16 bytes. Going over the cap fails the whole request; no
  // shortened body is handed out.
  tinyCap.maxBodyBytes = 16;
  const std::vector<Case> cases = {
      {"time-out", StoreSimAnswer::Delay(2000), shortWait},
      {"dropped", StoreSimAnswer::Dropped(), {}},
      {"over the cap", StoreSimAnswer{}, tinyCap},
  };
  for (const auto& c : cases) {
    // The answer must be scripted before the post it is meant for.
    sim.Script(StoreSettings::kGiftPath, c.answer);
    auto request =
        WaitDone(engine::WebRequest::PostForm(GiftUrl(), SignedGiftForm("TRICKPATH01"), c.http));
    ASSERT_TRUE(request->isDone()) << c.name;
    EXPECT_EQ(request->responseCode(), 0) << c.name;
    EXPECT_EQ(request->text(), "") << c.name;
    EXPECT_NE(request->error(), "") << c.name;
  }
}

TEST_P(WebRequestTest, AServerErrorIsAnAnswer) {
  sim.Script(StoreSettings::kGiftPath, StoreSimAnswer::WithStatus(500));
  auto request = WaitDone(engine::WebRequest::PostForm(GiftUrl(), SignedGiftForm("TRICKPATH01")));
  EXPECT_EQ(request->responseCode(), 500);
  EXPECT_EQ(request->error(), "");
}

TEST_P(WebRequestTest, RefusesOtherSchemesAndClosedPorts) {
  for (const std::string& url :
       {std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/x")}) {
    auto request = WaitDone(engine::WebRequest::PostForm(url, {}));
    EXPECT_EQ(request->responseCode(), 0) << url;
    EXPECT_EQ(request->text(), "") << url;
    EXPECT_NE(request->error(), "") << url;
  }
}

TEST_P(WebRequestTest, DroppingTheHandleWhileItRunsIsSafe) {
  sim.Script(StoreSettings::kGiftPath, StoreSimAnswer::Delay(200));
  // A baseline, so that requests still pending from elsewhere do not affect the comparison.
  const int before = engine::WebRequest::Pending();
  // The returned handle is dropped at once, while the scripted 200 ms delay holds back the answer.
  engine::WebRequest::PostForm(GiftUrl(), SignedGiftForm("TRICKPATH01"));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // With no handle left to ask, the pending count is the one sign that the request has ended.
  while (engine::WebRequest::Pending() > before && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(engine::WebRequest::Pending(), before);
}

// Bool() supplies false and true, so every TEST_P runs once as MainLoop and once as Worker.
INSTANTIATE_TEST_SUITE_P(ThreadsAndMainLoop, WebRequestTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Worker" : "MainLoop";
                         });

}  // namespace

// The TapTap sign-in and compliance adapters over the desktop stand-in: the login
// loop through the message box, every compliance code's action, and the payment
// limit's immediate yes.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "core/Localization.h"
#include "engine/platform/Application.h"
#include "engine/widgets/InputField.h"
#include "sdk/hykb/HykbSDK.h"
#include "sdk/sim/SimTapSignInPanel.h"
#include "sdk/taptap/QZTapSDK.h"
#include "sdk/taptap/TapFcm.h"

namespace {

using sdktest::StoreWorld;

// Makes the hub with TapTap off and leaves the adapter unstarted, so a test can first store an
// account or queue a compliance code and then call StartTap. The store is built without the
// program-wide UI, so message boxes land in the world's recorded dialogs, where their buttons can
// be pressed. The pointers refer to scene objects and may be null if the hub's template fails to
// load.
class TapTapTest : public ::testing::Test {
 protected:
  TapTapTest() : store(false) {
    // The compliance service is China's; its players read Chinese.
    if (Localization* localization =
            engine::SceneManager::Current().FindObjectOfType<Localization>()) {
      // StoreWorld comes up in English, so the language is changed before the adapter runs; the
      // box texts below are expected in Chinese.
      localization->SetLanguage(engine::SystemLanguage::Chinese);
    }
    hub = store.world.MakeHub(false, false);
    tap = hub ? hub->tapSDK.get() : nullptr;
  }

  // Starts the adapter as InitSdk's TapTap step does.
  void StartTap() {
    SDKDataV2 data;
    data.tapClientId = "trickpath-client";
    data.tapClientToken = kToken;
    // The client data and the switch are in place before InitTap, and the three frames afterwards
    // let the login and the compliance call deliver their results.
    hub->SetSdkData(data);
    hub->TapTap = true;
    tap->gameObject()->SetActive(true);
    tap->InitTap();
    store.world.Step(3);
  }
  // Passing true includes inactive objects, so the panel is also found after it has been hidden.
  SimTapSignInPanel* SignIn() const {
    return engine::SceneManager::Current().FindObjectOfType<SimTapSignInPanel>(true);
  }
  // Enters a name as a player would and lets the results arrive. The assertion here ends only this
  // helper, so the calling test goes on after a failure.
  void SignInAs(const std::string& name) {
    SimTapSignInPanel* panel = SignIn();
    ASSERT_TRUE(panel && panel->IsShow());
    panel->inputField.get()->set_text(name);
    panel->Confirm();
    store.world.Step(3);
  }
  TapFcm* fcm() const { return tap->tapFcm.get(); }

  static constexpr const char* kToken = "client-token-8f3a";

  StoreWorld store;
  SDKManagerV2* hub = nullptr;
  QZTapSDK* tap = nullptr;
  sdktest::LogLines log;
};

TEST_F(TapTapTest, AFreshStartSignsInAndPassesCompliance) {
  ASSERT_NE(tap, nullptr);
  StartTap();
  EXPECT_TRUE(log.Has("Init Tap --------------1"));
  ASSERT_NE(SignIn(), nullptr);
  EXPECT_TRUE(SignIn()->IsShow());
  SignInAs("Player1");
  // The id is computed from the name, so the test can work out which user the adapter should
  // report.
  const std::string unionId = SimTapTapService::UnionIdFor("Player1");
  EXPECT_TRUE(log.Has("登录成功，当前用户 ID：" + unionId));
  EXPECT_TRUE(log.Has(" user Name:    Player1"));
  EXPECT_TRUE(log.Has("call fcm : " + unionId));
  EXPECT_EQ(tap->userName, "Player1");
  EXPECT_EQ(SimTapTapService::Instance().sessionUser(), unionId);
  EXPECT_EQ(store.world.bridge.toasts, (std::vector<std::string>{"已实名，可进入游戏"}));
  EXPECT_TRUE(store.world.dialogs.boxes.empty());
  // The adapter keeps the real token for its own use, but the log may show only that one is set.
  // The last check searches the log for the token's own text.
  EXPECT_EQ(tap->clientToken, kToken);
  EXPECT_TRUE(log.Contains("token <set>"));
  EXPECT_FALSE(log.Contains(kToken));
}

// The account is stored before the adapter starts, so login takes it from there and goes straight
// on to compliance with its id.
TEST_F(TapTapTest, ARememberedAccountSkipsTheDialog) {
  SimTapTapService::Instance().WriteAccount({"union-7", "Kim"});
  StartTap();
  // Holds whether the panel was never made or exists but is hidden.
  EXPECT_FALSE(SignIn() && SignIn()->IsShow());
  EXPECT_TRUE(log.Has("user Id : union-7"));
  EXPECT_TRUE(log.Has("call fcm : union-7"));
}

TEST_F(TapTapTest, CancellingLoopsBackToTheLoginThroughTheBox) {
  StartTap();
  SignIn()->Cancel();
  store.world.Step(3);
  EXPECT_TRUE(log.Has("用户取消登录"));
  ASSERT_EQ(store.world.dialogs.boxes.size(), 1u);
  EXPECT_EQ(store.world.dialogs.boxes[0].text, "\n\n登录失败,\n请先登录TapTap\n\n");
  EXPECT_EQ(store.world.dialogs.boxes[0].button, "确定");
  EXPECT_FALSE(SignIn()->IsShow());
  // Pressing the box's button is what starts the login again, so the panel must be closed before
  // it and open after it.
  store.world.dialogs.boxes[0].onButton();
  store.world.Step(2);
  EXPECT_TRUE(SignIn()->IsShow());
  SignInAs("Player2");
  EXPECT_TRUE(log.Has("call fcm : " + SimTapTapService::UnionIdFor("Player2")));
}

// Drives one running adapter through the codes in turn. A code that bars the player must show a
// box with its reason, and pressing the button must end the session and quit; the other codes must
// leave no box.
TEST_F(TapTapTest, EveryComplianceCodeTakesItsAction) {
  struct Case {
    int code;
    // The exact log line for the code, or empty when no line is checked.
    std::string log;
    std::string exitTip;  // "" when the game goes on
  };
  // The last code is one the adapter does not know: the result is still logged in its general
  // form, but no box or toast follows.
  const std::vector<Case> cases = {
      {500, "AntiAddiction： 玩家登录后判断当前玩家可以进行游戏", ""},
      {1095, "AntiAddiction： 未成年允许游戏弹窗  ", ""},
      {1000, "AntiAddiction： 退出账号   ", "退出账号"},
      {1030, "AntiAddiction： 未成年玩家当前无法进行游戏", "未成年玩家当前无法进行游戏"},
      {1100, "AntiAddiction： 当前用户因触发应用设置的年龄限制无法进入游戏",
       "当前用户因触发应用设置的年龄限制无法进入游戏"},
      {1200,
       "AntiAddiction： "
       "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常",
       "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常"},
      {9002, "AntiAddiction： 实名过程中点击了关闭实名窗", "实名过程中点击了关闭实名窗"},
      {4242, "", ""},
  };
  // A stored account lets StartTap finish without the sign-in panel, so the loop can call
  // compliance directly.
  SimTapTapService::Instance().WriteAccount({"union-1", "Lee"});
  StartTap();
  int quits = 0;
  engine::Application::SetQuitHandler([&] { ++quits; });
  for (const auto& c : cases) {
    // Boxes, toasts and log lines are emptied for each code, so a match cannot come from the code
    // before it.
    store.world.dialogs.boxes.clear();
    store.world.bridge.toasts.clear();
    log.lines.clear();
    // The code is queued first, because CallFcm is the call that receives it.
    SimTapTapService::Instance().SetNextComplianceCode(c.code);
    fcm()->CallFcm("union-1");
    store.world.Step(2);
    // The simulated service sends a message with every code except 500, the pass, which comes with
    // an empty one.
    const std::string message =
        c.code == 500 ? "" : "simulated compliance result " + std::to_string(c.code);
    EXPECT_TRUE(log.Has("code: " + std::to_string(c.code) + " error Message: " + message))
        << c.code;
    if (!c.log.empty()) {
      EXPECT_TRUE(log.Has(c.log)) << c.code;
    }
    // The toast belongs to the pass alone. Code 1095 also lets the game go on but shows none.
    EXPECT_EQ(store.world.bridge.toasts.size(), c.code == 500 ? 1u : 0u) << c.code;
    if (c.exitTip.empty()) {
      EXPECT_TRUE(store.world.dialogs.boxes.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(store.world.dialogs.boxes.size(), 1u) << c.code;
    EXPECT_EQ(store.world.dialogs.boxes[0].text, "\n\n防沉迷认证失败\n无法进入游戏\n\n" + c.exitTip)
        << c.code;
    EXPECT_EQ(store.world.dialogs.boxes[0].button, "确定");
    // The box by itself ends nothing: the session runs on until the button is pressed.
    EXPECT_TRUE(SimTapTapService::Instance().sessionRunning());
    // Quits add up over the loop, so the press is measured against the count just before it.
    const int before = quits;
    store.world.dialogs.boxes[0].onButton();
    EXPECT_FALSE(SimTapTapService::Instance().sessionRunning()) << c.code;
    EXPECT_EQ(quits, before + 1) << c.code;
  }
  engine::Application::SetQuitHandler(nullptr);
}

TEST_F(TapTapTest, SwitchingAccountReplacesTheUserIdBeforeTheSessionRestarts) {
  SimTapTapService::Instance().WriteAccount({"union-1", "Lee"});
  // Queued before the start, so the compliance call that follows the login receives the
  // switch-account code.
  SimTapTapService::Instance().SetNextComplianceCode(1001);
  StartTap();
  store.world.Step(3);
  EXPECT_TRUE(log.Has("AntiAddiction： 点击切换账号按钮"));
  // One reset makes StoreMain's identifier 1800000000000 followed by 1. The adapter and the new
  // session must both carry that value; the old one would mean the session restarted before the id
  // was replaced.
  EXPECT_EQ(store.main->resets, 1);
  EXPECT_EQ(fcm()->uId, store.main->utid);
  EXPECT_EQ(SimTapTapService::Instance().sessionUser(), store.main->utid);
  EXPECT_TRUE(log.Has("call fcm : " + store.main->utid));
  // The queued code is used up by the first call, so the restarted session passes and gives the
  // single toast.
  EXPECT_EQ(store.world.bridge.toasts, (std::vector<std::string>{"已实名，可进入游戏"}));
}

// Two answers are kept apart: the return value is true in both runs, while the callback carries
// what the service decided, false when it refuses and true with default settings.
TEST_F(TapTapTest, ThePaymentLimitAnswersYesAtOnceWhateverTheServiceSays) {
  SimTapSettings refusing;
  refusing.paymentStatus = 0;
  SimTapTapService::Instance().Configure(refusing, store.world.dataDir());
  bool allowed = false;
  EXPECT_TRUE(tap->CheckPaymentLimit(600, [&](bool ok) { allowed = ok; }));
  store.world.Step(3);
  EXPECT_FALSE(allowed);

  // Configuring again with default settings removes the refusal, so the same request for 600 is
  // now allowed.
  SimTapTapService::Instance().Configure({}, store.world.dataDir());
  EXPECT_TRUE(tap->CheckPaymentLimit(600, [&](bool ok) { allowed = ok; }));
  store.world.Step(3);
  EXPECT_TRUE(allowed);
  EXPECT_TRUE(log.Has("title: sim desc: payment of 600"));
  EXPECT_TRUE(log.Has("上报成功"));
}

// Builds the hub from its template instead of through MakeHub, because the HYKB and TapTap
// switches must be on before InitSdk runs. The adapters are checked right after it, without a
// frame stepped.
TEST(StoreHubSteps, InitSdkStartsHykbThenTapTapAfterTheAnalytics) {
  StoreWorld store(false);
  auto tpl = engine::Resources::Load<engine::Template>("SDK/SDKManagerV2");
  SDKManagerV2* hub = tpl ? tpl->Instantiate()->GetComponent<SDKManagerV2>() : nullptr;
  ASSERT_NE(hub, nullptr);
  hub->TopOn = false;
  hub->Umeng = true;
  hub->HYKB = true;
  hub->TapTap = true;
  sdktest::LogLines log;
  hub->InitSdk();
  EXPECT_TRUE(hub->hykbSDK.get()->gameObject()->activeSelf());
  EXPECT_TRUE(hub->tapSDK.get()->gameObject()->activeSelf());
  EXPECT_TRUE(hub->tapFcmSDK.get()->gameObject()->activeSelf());
  std::vector<std::string> steps;
  // Keeps four marker lines in the order they were logged and drops the rest, so other messages do
  // not matter but a missing, repeated or misplaced step does.
  for (const auto& [level, line] : log.lines) {
    if (line == "start umeng init" || line == "INIT FCM SDK-------------------" ||
        line == "Init Tap --------------1" || line == "Init Tap --------------2") {
      steps.push_back(line);
    }
  }
  EXPECT_EQ(steps,
            (std::vector<std::string>{"start umeng init", "INIT FCM SDK-------------------",
                                      "Init Tap --------------1", "Init Tap --------------2"}));
}

// Logging out must do both: end the running session and delete the stored account, since a
// remembered one would skip the sign-in panel at the next start.
TEST_F(TapTapTest, LogoutEndsTheSessionAndForgetsTheAccount) {
  SimTapTapService::Instance().WriteAccount({"union-1", "Lee"});
  StartTap();
  tap->Logout();
  EXPECT_FALSE(SimTapTapService::Instance().sessionRunning());
  EXPECT_FALSE(SimTapTapService::Instance().ReadAccount().has_value());
}

}  // namespace

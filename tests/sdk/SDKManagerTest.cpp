// The first-generation hub: its consent gate, the children InitSdk makes and the
// round-robin queues; and the consent state that holds every outside service.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "sdk/SDKManager.h"
#include "sdk/ServiceConsent.h"
#include "sdk/ServiceWorld.h"
#include "sdk/panels/ThanksUI.h"
#include "sdk/umeng/UmengSDK.h"
#include "studio/Bootstrap.h"
#include "ui/PrivacyUI.h"

namespace {

using sdktest::AdRequests;
using sdktest::ServiceWorld;

// Stands in for Main: the channel and title the gate reads.
class FakeMain : public engine::Behaviour, public Bootstrap {
 public:
  // With these defaults and no stored consent the gate asks its question, so a test that needs it
  // skipped must change something.
  EChannelType channel = EChannelType::None;
  EGameType title = EGameType::TrickPath;
  EChannelType Channel() const override { return channel; }
  EGameType Title() const override { return title; }
  bool Debug() const override { return true; }
  std::string Version() const override { return "test"; }
  std::string Identifier() const override { return "test"; }
  void OpenCurGameOnMarket(bool) override {}
  const QuorGameData* GetQuorGameData(EGameType) const override { return nullptr; }
  const QuorGameData* GetRandomAdGameData() const override { return nullptr; }
  std::string MarketUrl(const QuorGameData&, bool) const override { return ""; }
  void OpenGameOnMarket(const QuorGameData*, bool) override {}
  void CallKBFcm() override { ++fcmCalls; }
  int fcmCalls = 0;
};

// The consent state is static and outlives a test. Resetting it on both sides keeps an earlier
// answer out of this test and this test's answer out of the next.
struct ConsentReset {
  ConsentReset() { ServiceConsent::Set(ServiceConsent::State::NotAsked); }
  ~ConsentReset() { ServiceConsent::Set(ServiceConsent::State::NotAsked); }
};

class SDKManagerTest : public ::testing::Test {
 protected:
  SDKManagerTest() {
    main = engine::GameObject::Create("Main")->AddComponent<FakeMain>();
    manager = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
  }
  // Returns null when the template or its PrivacyUI component is missing, so callers check the
  // result. The step gives the new panel a frame before a test uses it.
  PrivacyUI* MakePanel() {
    auto tpl = engine::Resources::Load<engine::Template>("UI/PrivacyUI");
    engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
    PrivacyUI* panel = made ? made->GetComponent<PrivacyUI>() : nullptr;
    world.Step();
    return panel;
  }
  // Names come in sibling order, which lets tests check the order in which the children were made
  // as well as which ones exist.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < manager->transform()->childCount(); ++i) {
      names.push_back(manager->transform()->GetChild(i)->gameObject()->name());
    }
    return names;
  }

  // Declared before world on purpose: members are built in this order and destroyed in reverse, so
  // consent is reset before the world exists and again after it is gone.
  ConsentReset consent;
  ServiceWorld world;
  FakeMain* main = nullptr;
  SDKManager* manager = nullptr;
};

// A channel can settle the answer alone (Google Play), or only together with the title: HYKB skips
// for Brimble but asks for TrickPath. Stored consent or the lack of a panel also skips.
TEST_F(SDKManagerTest, GateSkipsTheQuestionWhereNoneIsNeeded) {
  struct Case {
    const char* name;
    EChannelType channel;
    EGameType title;
    int showPrivacy;
    bool havePanel;
    bool skips;
  };
  const Case cases[] = {
      {"Google Play", EChannelType::GooglePlay, EGameType::TrickPath, 0, true, true},
      {"TapTap abroad", EChannelType::TapIO, EGameType::TrickPath, 0, true, true},
      {"Brimble on HYKB", EChannelType::HYKB, EGameType::Brimble, 0, true, true},
      {"Brimble on 4399", EChannelType::Game4399, EGameType::Brimble, 0, true, true},
      {"another title on HYKB asks", EChannelType::HYKB, EGameType::TrickPath, 0, true, false},
      {"Brimble on TapTap asks", EChannelType::TapTap, EGameType::Brimble, 0, true, false},
      {"consent already given", EChannelType::TapTap, EGameType::TrickPath, 1, true, true},
      {"no panel", EChannelType::TapTap, EGameType::TrickPath, 0, false, true},
      {"no channel asks", EChannelType::None, EGameType::TrickPath, 0, true, false},
  };
  for (const Case& c : cases) {
    main->channel = c.channel;
    main->title = c.title;
    // Written on every pass, zero included, because the stored value carries over. The 1 from
    // "consent already given" would otherwise make the "no panel" case skip for the wrong reason.
    engine::PlayerPrefs::Instance().SetInt("showPrivacy", c.showPrivacy);
    EXPECT_EQ(ServiceConsent::NotNeeded(c.havePanel), c.skips) << c.name;
  }
}

TEST_F(SDKManagerTest, AgreeingStoresTheConsentAndStartsTheServicesRefusingLeavesThePanelOpen) {
  manager->privacyUI.Reset(MakePanel());
  ASSERT_NE(manager->privacyUI.get(), nullptr);
  manager->TopOn = manager->Umeng = true;
  manager->InitSDKManager();
  PrivacyUI* panel = manager->privacyUI.get();
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->okText->text, "Agree");
  EXPECT_EQ(panel->cancelText->text, "Refuse");
  EXPECT_TRUE(ChildNames().empty()) << "nothing starts before the answer";

  panel->cancelButton->Press();
  EXPECT_TRUE(panel->IsShow()) << "off Android a refusal leaves the panel open";
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_TRUE(ChildNames().empty());

  // One press must hide the panel, store showPrivacy as 1 and start the services. The 1 is what
  // lets the gate skip the question next time.
  panel->okButton->Press();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("showPrivacy", 0), 1);
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"TopOnSDK", "UMengSDK"}));
}

// The switches are set in a different order from the expected children: TT is set first and made
// last. The order therefore belongs to InitSdk and not to the caller.
TEST_F(SDKManagerTest, InitSdkMakesOneChildPerSwitchInItsOrder) {
  manager->TT = manager->Umeng = manager->Gad = manager->VelloAds = manager->Admob =
      manager->TopOn = manager->Game4399 = true;
  manager->InitSDKManager();  // no panel: at once
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Game4399", "TopOnSDK", "AdmobSDK",
                                                    "VelloAdsSDK", "GdtSDK", "UMengSDK", "TTSDK"}));
}

// Seven calls over three entries serve positions 0, 1, 2, 0, 1, 2, 0, so the index wraps twice.
TEST_F(SDKManagerTest, QueuesAreServedRoundRobinFromTheirFirstEntry) {
  manager->rewardVideoQueue = {EADType::TopOn, EADType::Gad, EADType::TT};
  std::vector<EADType> served;
  for (int i = 0; i < 7; ++i) served.push_back(manager->GetNextRewardVideoType());
  EXPECT_EQ(served, (std::vector<EADType>{EADType::TopOn, EADType::Gad, EADType::TT, EADType::TopOn,
                                          EADType::Gad, EADType::TT, EADType::TopOn}));

  // Three calls serve AU4399, Admob and AU4399 again. The flag goes from false to true, stays true
  // for Admob, then returns to false.
  manager->interQueue = {EADType::AU4399, EADType::Admob};
  manager->ShowInterAd();
  EXPECT_TRUE(manager->interFullScreen) << "a 4399 interstitial flips the full-screen choice";
  manager->ShowInterAd();
  EXPECT_TRUE(manager->interFullScreen);
  manager->ShowInterAd();
  EXPECT_FALSE(manager->interFullScreen);
  // The index names the entry to serve next. The third call served position 0 of two, which leaves
  // 1.
  EXPECT_EQ(manager->curInterIndex, 1);

  // The index still stands at 1 when the queue is emptied, so the empty case must be caught before
  // the index is used or wrapped by the queue's size.
  manager->interQueue.clear();
  EXPECT_EQ(manager->GetNextInterType(), EADType::None) << "an empty queue serves nothing";
}

TEST_F(SDKManagerTest, KBFcmIsForwardedExceptForBrimbleAndCaskel) {
  const std::pair<EGameType, int> cases[] = {{EGameType::TrickPath, 1},
                                             {EGameType::Brimble, 0},
                                             {EGameType::Caskel, 0},
                                             {EGameType::Dorvin, 1}};
  for (auto [title, calls] : cases) {
    main->fcmCalls = 0;
    main->title = title;
    manager->CallKBFcm();
    EXPECT_EQ(main->fcmCalls, calls) << ToString(title);
  }
}

// Gives 0 when the file does not exist, since the first getline then fails. A run that recorded
// nothing therefore needs no special case.
std::size_t AnalyticsLineCount(const ServiceWorld& world) {
  std::ifstream in(world.dataDir() / SimAnalytics::kFileName);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// The hub is instantiated by hand here so that the held state can be set after the switches and
// before InitSDKManager. Each pass has its own reset and world, so Refused does not inherit
// anything from Asking.
TEST(ServiceConsentTest, WhileAskedAndAfterARefusalNothingStartsIsRequestedOrRecorded) {
  const ServiceConsent::State held[] = {ServiceConsent::State::Asking,
                                        ServiceConsent::State::Refused};
  for (ServiceConsent::State state : held) {
    ConsentReset reset;
    ServiceWorld world;
    AdRequests requests;
    auto tpl = engine::Resources::Load<engine::Template>("SDK/SDKManagerV2");
    SDKManagerV2* hub = tpl->Instantiate()->GetComponent<SDKManagerV2>();
    hub->TopOn = hub->Umeng = true;
    ServiceConsent::Set(state);
    hub->InitSDKManager();
    world.Step();
    EXPECT_FALSE(hub->AdNetworkAvailable());
    hub->LoadInterAd();
    hub->LoadRewardVideo();
    hub->ShowInterAd();
    UmengSDK::StartLevel("1");
    UmengSDK::Event("share");
    EXPECT_TRUE(requests.seen.empty()) << "no ad request exists";
    EXPECT_EQ(AnalyticsLineCount(world), 0u) << "nothing recorded";

    // Consent given later: the services start as usual.
    ServiceConsent::Set(ServiceConsent::State::Given);
    // The earlier call was held back by consent and must not count as the one initialisation, or
    // this second call would start nothing.
    hub->InitSDKManager();
    world.Step();
    hub->LoadInterAd();
    // A single entry shows that the requests made while held were dropped and not queued for
    // later.
    EXPECT_EQ(requests.seen, std::vector<std::string>{"LoadInterAd/TopOn"});
    UmengSDK::StartLevel("1");
    // The StartLevel and Event calls made while held are not replayed either; with them the file
    // would have four lines.
    EXPECT_EQ(AnalyticsLineCount(world), 2u) << "the start line and the level";
  }
}

TEST(ServiceConsentTest, AfterARefusalARewardedVideoIsTheThanksLetter) {
  ConsentReset reset;
  ServiceWorld world;
  AdRequests requests;
  SDKManagerV2* hub = world.MakeHub(true, false);
  // Refusal is set after the hub was made with TopOn on, so a network is there to serve and only
  // the consent state turns the request into the letter.
  ServiceConsent::Set(ServiceConsent::State::Refused);
  int rewards = 0;
  hub->ShowRewardVideo([&rewards] { ++rewards; }, false);
  world.Step();
  ASSERT_NE(hub->thanksUI.get(), nullptr);
  EXPECT_TRUE(hub->thanksUI->IsShow());
  EXPECT_EQ(world.shownAd(), nullptr) << "no advertisement";
  EXPECT_TRUE(requests.seen.empty());
}

}  // namespace

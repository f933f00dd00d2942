// The consent gate in front of the services: asked once the start-up load is over,
// agreement stored and the services started, refusal keeping every one off.
#include <gtest/gtest.h>

#include "app/Main.h"
#include "engine/object/SceneManager.h"
#include "engine/widgets/Button.h"
#include "sdk/ServiceConsent.h"
#include "sdk/ServiceWorld.h"
#include "sdk/umeng/UmengSDK.h"
#include "ui/PrivacyUI.h"

namespace {

using sdktest::ServiceWorld;

// The consent state is static and outlives a test, so it is put back to NotAsked both before and
// after each one. The helpers build a panel and a Main wired to it; a test then steps the world
// and reads the panel, the state and the hub.
class ConsentGateTest : public ::testing::Test {
 protected:
  ConsentGateTest() { ServiceConsent::Set(ServiceConsent::State::NotAsked); }
  ~ConsentGateTest() override { ServiceConsent::Set(ServiceConsent::State::NotAsked); }

  PrivacyUI* MakePanel() {
    auto tpl = engine::Resources::Load<engine::Template>("UI/PrivacyUI");
    engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
    return made ? made->GetComponent<PrivacyUI>() : nullptr;
  }
  Main* MakeMain(PrivacyUI* panel) {
    // Main is filled in while its object is still detached. Adopt then brings it into the scene,
    // so it wakes with its title and panel already set.
    auto detached = engine::GameObject::CreateDetached("Main");
    Main* main = detached->AddComponent<Main>();
    main->gameType = EGameType::TrickPath;
    main->privacyUI.Reset(panel);
    engine::GameObject::Adopt(std::move(detached), nullptr);
    return main;
  }
  // May be null as long as no service has been started, so checks made before consent test the
  // pointer first.
  SDKManagerV2* Hub() {
    return engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
  }

  ServiceWorld world;
};

TEST_F(ConsentGateTest, FirstStartAsksBeforeAnyServiceAndAgreementIsStored) {
  PrivacyUI* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  MakeMain(panel);
  // No scene load is under way here, so two steps are enough to bring the question up.
  world.Step(2);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(ServiceConsent::state(), ServiceConsent::State::Asking);
  EXPECT_FALSE(Hub() && Hub()->sdkInitialised()) << "nothing starts while the player is asked";

  panel->okButton->Press();
  EXPECT_FALSE(panel->IsShow());
  // The fallback 0 means no stored answer, so a 1 can only come from the button press.
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("showPrivacy", 0), 1);
  EXPECT_EQ(ServiceConsent::state(), ServiceConsent::State::Given);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_TRUE(Hub()->sdkInitialised());
}

TEST_F(ConsentGateTest, TheQuestionWaitsUntilTheStartUpLoadHasSwitchedIn) {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  // Replaces the reading of scene files: a scene is just one root named after it, "GameRoot" for
  // "Game".
  scenes.SetSceneReader(
      [](const std::string& name, std::vector<std::unique_ptr<engine::GameObject>>& roots) {
        roots.push_back(engine::GameObject::CreateDetached(name + "Root"));
        return true;
      });
  auto load = scenes.LoadSceneAsync("Game");
  // Holding the activation back keeps the load unfinished for as long as the test wants, as a
  // playing intro would.
  load->allowSceneActivation = false;
  PrivacyUI* panel = MakePanel();
  // The panel must outlive the switch to "Game", because it is read again afterwards.
  engine::SceneManager::Current().DontDestroyOnLoad(panel->gameObject());
  Main* main = MakeMain(panel);
  world.Step(10);
  EXPECT_FALSE(panel->IsShow()) << "the intro plays first";
  // Tells a question that is still to come from one that was dropped.
  EXPECT_TRUE(main->consentPending());
  load->allowSceneActivation = true;
  world.Step(3);
  EXPECT_TRUE(panel->IsShow());
}

TEST_F(ConsentGateTest, RefusalKeepsEveryServiceOffAndSaysSoOnce) {
  PrivacyUI* panel = MakePanel();
  MakeMain(panel);
  world.Step(2);
  panel->cancelButton->Press();
  // The extra steps give a repeated question or a second tip the time to appear.
  world.Step(5);
  EXPECT_FALSE(panel->IsShow()) << "the game goes on";
  EXPECT_EQ(ServiceConsent::state(), ServiceConsent::State::Refused);
  EXPECT_FALSE(Hub() && Hub()->sdkInitialised());
  // The key itself must be absent; a stored 0 would fail here too. Refusal holds for this run
  // only.
  EXPECT_FALSE(engine::PlayerPrefs::Instance().HasKey("showPrivacy"))
      << "the next start asks again";
  ASSERT_EQ(world.dialogs.flyTips.size(), 1u);
  // No game scene yet: the tip reads the player's language file (the device's English).
  EXPECT_EQ(world.dialogs.flyTips[0].first,
            "Outside services are off: no ads, nothing sent. Hints come with a thank-you letter.");
}

TEST_F(ConsentGateTest, NoQuestionOnceAgreed) {
  engine::PlayerPrefs::Instance().SetInt("showPrivacy", 1);
  PrivacyUI* panel = MakePanel();
  MakeMain(panel);
  world.Step(2);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(Hub()->sdkInitialised());
  // A stored agreement skips the question without touching the state, so NotAsked alone does not
  // mean that the services are off.
  EXPECT_EQ(ServiceConsent::state(), ServiceConsent::State::NotAsked);
}

TEST(ConsentGateScripted, AScriptWithoutStartupStartsTheServicesAsBefore) {
  ServiceConsent::Set(ServiceConsent::State::NotAsked);
  // The script path has to be in the settings the world is built with, so this test makes its own
  // world instead of using the fixture.
  ServiceWorld world([](engine::PlatformSettings& s) { s.scriptPath = "some.script"; });
  auto tpl = engine::Resources::Load<engine::Template>("UI/PrivacyUI");
  PrivacyUI* panel = tpl->Instantiate()->GetComponent<PrivacyUI>();
  auto detached = engine::GameObject::CreateDetached("Main");
  Main* main = detached->AddComponent<Main>();
  main->privacyUI.Reset(panel);
  engine::GameObject::Adopt(std::move(detached), nullptr);
  world.Step(2);
  EXPECT_FALSE(panel->IsShow());
  SDKManagerV2* hub = engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->sdkInitialised());
}

TEST(ProgressNotKept, WithNoPersistThePlayerIsToldOnceAndTheGameGoesOn) {
  ServiceConsent::Set(ServiceConsent::State::NotAsked);
  for (bool noPersist : {false, true}) {
    ServiceWorld world([noPersist](engine::PlatformSettings& s) { s.noPersist = noPersist; });
    // With consent already stored no question stands in the way, and the services must start in
    // both rounds.
    engine::PlayerPrefs::Instance().SetInt("showPrivacy", 1);
    auto detached = engine::GameObject::CreateDetached("Main");
    Main* main = detached->AddComponent<Main>();
    engine::GameObject::Adopt(std::move(detached), nullptr);
    world.Step(10);
    EXPECT_FALSE(main->progressWarningPending());
    // Each match adds 1, so other tips are ignored and a warning shown twice would count as 2.
    std::size_t told = 0;
    for (const auto& tip : world.dialogs.flyTips)
      told += tip.first.find("progress will not be kept") != std::string::npos;
    EXPECT_EQ(told, noPersist ? 1u : 0u) << "noPersist " << noPersist;
    EXPECT_TRUE(
        engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true)->sdkInitialised());
  }
}

}  // namespace

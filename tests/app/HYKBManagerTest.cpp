// The identifier file and time stamps of the start-up manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/LocalClock.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "studio/HYKBManager.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"

namespace {

// One row of the table: the lines of the file, the identifier held before, and the one that must
// result.
struct IdCase {
  std::vector<std::string> lines;
  std::string before;
  std::string expected;
};

// The prefix counts only at the very start of a line. A prefixed line with nothing behind it still
// counts, so it replaces the old identifier with an empty one instead of keeping it.
TEST(HYKBManagerTest, IdentifierLines) {
  const std::vector<IdCase> cases = {
      {{"utid:123"}, "", "123"},
      {{"utid:1", "utid:2"}, "", "2"},  // the last prefixed line wins
      {{" utid:5"}, "", ""},            // anything before the prefix: ignored
      {{"xutid:5", "utid:7"}, "", "7"},
      {{"hello"}, "42", "42"},       // no prefixed line keeps the old value
      {{"utid:9utid:9"}, "", "99"},  // every occurrence of the prefix goes
      {{"utid:"}, "42", ""},
  };
  for (const IdCase& c : cases) {
    // The first line labels a failure, so a case needs at least one line.
    EXPECT_EQ(HYKBManager::IdFromLines(c.lines, c.before), c.expected) << c.lines.front();
  }
}

// The manager stays on a detached object and its methods are called directly, without the start-up
// flow. Its paths point into a scratch directory and the clock stands still, so the identifiers
// can be written out exactly.
class HYKBFileTest : public ::testing::Test {
 protected:
  HYKBFileTest() {
    holder = engine::GameObject::CreateDetached("HYKB");
    manager = holder->AddComponent<HYKBManager>();
    // The folder is not created here, so the first ask has to make it as well as the file.
    manager->fileDir = (dir / "quorgame").string();
    manager->txtDir = manager->fileDir + "/quor.txt";
    LocalClock::SetSource([] { return DateTime{2026, 1, 1, 8, 0, 0, 500}; });
  }
  // The clock source is global; without the reset the frozen time would leak into later tests.
  ~HYKBFileTest() override { LocalClock::Reset(); }

  // The order of these members matters. The engine is built first and destroyed last, so the held
  // object goes while the engine still exists, and dir is read from scratch and must follow it.
  engine::Engine engine;
  testsupport::ScratchDir scratch{"hykb-test"};
  std::filesystem::path dir = scratch.path();
  std::unique_ptr<engine::GameObject> holder;
  // Points into the object that holder owns and is valid only as long as holder is.
  HYKBManager* manager = nullptr;
};

TEST_F(HYKBFileTest, FirstAskWritesTheFileAndLaterAsksReadIt) {
  const std::string id = manager->GetDeveiceId(true);
  // The reading is counted from midnight on 1970-01-01 without any zone correction: 1767225600 s
  // up to the day, 28800 s for eight o'clock, then the 500 ms.
  EXPECT_EQ(id, "1767254400500");  // 2026-01-01 08:00:00.500 on the wall clock
  std::ifstream in(manager->txtDir, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "utid:1767254400500") << "one line, no line end";

  LocalClock::SetSource([] { return DateTime{2027, 5, 5, 0, 0, 0, 0}; });
  // With the clock moved on and the field cleared, the old value can come only from the file.
  manager->uniqueId.clear();
  EXPECT_EQ(manager->GetDeveiceId(true), id) << "the file keeps the identifier";
}

TEST_F(HYKBFileTest, FileWithoutPrefixedLineGivesEmptyIdentifier) {
  std::filesystem::create_directories(manager->fileDir);
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // manager reads it.
  std::ofstream(manager->txtDir) << "nothing here\n";
  // The file exists, so no fresh identifier is made from the clock although none was found in it.
  EXPECT_EQ(manager->GetDeveiceId(true), "");
}

TEST_F(HYKBFileTest, WithoutPermissionAFreshCountIsNotWritten) {
  EXPECT_EQ(manager->GetDeveiceId(false), "1767254400500");
  // The identifier is still held in memory, even though no file carries it to the next run.
  EXPECT_EQ(manager->uniqueId, "1767254400500");
  EXPECT_FALSE(std::filesystem::exists(manager->txtDir));
}

// The device's time zone for one test (POSIX zone strings: no zone files needed).
class DeviceZone {
 public:
  // The old value is copied, because the pointer from getenv may not survive setenv. An unset TZ
  // leaves old_ empty, which differs from a TZ set to "". tzset makes the C library take up the
  // change.
  explicit DeviceZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // Puts the former zone back, or removes TZ when there was none, so the next test sees the zone
  // of the machine again.
  ~DeviceZone() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the zone a second time, at the wrong moment.
  DeviceZone(const DeviceZone&) = delete;
  DeviceZone& operator=(const DeviceZone&) = delete;

 private:
  std::optional<std::string> old_;
};

// China time minus 1970-01-01 08:00:00 is the Unix time, so the same instant gives
// the same stamp on a device in any zone (the device's wall clock reads differently).
TEST_F(HYKBFileTest, TimeSpanIsChinaTimeSinceEightOClockOnTheFirstDayInEveryZone) {
  struct Case {
    const char* zone;
    DateTime reading;
    std::string stamp;
  };
  // POSIX zone strings count hours west of UTC, so CST-8 is eight hours ahead and EST5 five
  // behind: 19:00 on 31 December plus five hours is midnight UTC, 1767225600. In the second row
  // 1767225601.5 lies between two whole seconds and goes to the even one, 1767225602.
  const std::vector<Case> cases = {
      {"CST-8", {2026, 1, 1, 8, 0, 0, 500}, "1767225600"},  // .5 rounds half to even: stays
      {"CST-8", {2026, 1, 1, 8, 0, 1, 500}, "1767225602"},
      {"CST-8", {1970, 1, 1, 8, 0, 0, 0}, "0"},
      {"UTC0", {2026, 1, 1, 0, 0, 0, 500}, "1767225600"},
      {"EST5", {2025, 12, 31, 19, 0, 0, 500}, "1767225600"},
      {"NPT-5:45", {2026, 1, 1, 5, 45, 0, 500}, "1767225600"},
      {"EST5", {2026, 1, 1, 0, 0, 0, 500, true}, "1767225600"},  // a reading marked UTC
  };
  for (const Case& c : cases) {
    // Set before the stamp is taken and undone at the end of each round, so no case sees the zone
    // of the one before.
    DeviceZone zone(c.zone);
    LocalClock::SetSource([reading = c.reading] { return reading; });
    EXPECT_EQ(HYKBManager::GetTimeSpan(), c.stamp) << c.zone;
  }
  // The fixed readings must go, because the second half compares against the system clock.
  LocalClock::Reset();
  for (const char* name : {"CST-8", "UTC0", "EST5"}) {
    DeviceZone zone(name);
    // Taken before the stamp, so the stamp cannot be smaller. The margin of 2 above it covers
    // rounding up and a second that passes between the two readings.
    const long long before = static_cast<long long>(std::time(nullptr));
    const long long stamp = std::stoll(HYKBManager::GetTimeSpan());
    EXPECT_GE(stamp, before) << name << ": the system clock's instant";
    EXPECT_LE(stamp, before + 2) << name;
  }
}

}  // namespace

namespace {

// The start-up flow: the game scene is read at once but comes in only when the
// intro has played out; a looping intro keeps the start-up scene for ever.
TEST(HYKBManagerFlow, TheGameSceneComesInWhenTheIntroEndsAndNeverWithALoopingIntro) {
  for (bool looping : {false, true}) {
    SCOPED_TRACE(looping ? "looping intro" : "intro of 0.2 s");
    engine::Engine engine;
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    int reads = 0;
    engine.scenes().SetSceneReader(
        [&reads](const std::string& name, std::vector<std::unique_ptr<engine::GameObject>>& roots) {
          ++reads;
          roots.push_back(engine::GameObject::CreateDetached(name + "Root"));
          return true;
        });
    auto holder = engine::GameObject::CreateDetached("HYKBManager");
    auto intro = engine::GameObject::CreateDetached("Intro");
    // The intro starts inactive and does not play by itself, so it is up to the manager to show
    // and start it.
    intro->SetActive(false);
    auto* player = intro->AddComponent<engine::VideoPlayer>();
    auto clip = std::make_shared<engine::VideoClip>();
    clip->framePaths = {"Video/Intro/f000", "Video/Intro/f001", "Video/Intro/f002",
                        "Video/Intro/f003", "Video/Intro/f004", "Video/Intro/f005"};
    // Six frames at 30 a second last 0.2 s. The 8 steps of 1/30 s below outlast that, while the 90
    // steps of the looping round are 3 s, or fifteen times through the clip.
    clip->frameRate = 30.f;
    player->clip = clip;
    player->playOnAwake = false;
    player->isLooping = looping;
    auto* manager = holder->AddComponent<HYKBManager>();
    manager->mainScene = "Game";
    manager->videoPlayer.Reset(player);
    // The intro goes under the manager's object first, because the next line moves holder away and
    // its transform can no longer be reached through it.
    engine::GameObject::Adopt(std::move(intro), holder->transform());
    engine::GameObject::Adopt(std::move(holder), nullptr);

    auto frames = [&engine](int n) {
      for (int i = 0; i < n; ++i) engine.Step(1.f / 30.f);
    };
    frames(2);
    ASSERT_NE(manager->gameScene, nullptr);
    EXPECT_EQ(reads, 1) << "loading starts at once";
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(engine.scenes().FindByName("GameRoot"), nullptr) << "held while the intro plays";
    frames(looping ? 90 : 8);
    if (looping) {
      EXPECT_FALSE(manager->gameScene->isDone());
      EXPECT_EQ(engine.scenes().FindByName("GameRoot"), nullptr);
    } else {
      EXPECT_TRUE(manager->gameScene->isDone());
      EXPECT_NE(engine.scenes().FindByName("GameRoot"), nullptr);
      EXPECT_FALSE(player->gameObject()->activeSelf())
          << "the intro's last frame does not cover the game";
      // The scene has changed by now, yet the instance is still the same object.
      EXPECT_EQ(HYKBManager::Instance(), manager) << "the manager stays for the game scene";
    }
  }
}

}  // namespace

namespace {

// Init: without network the store's interface is hidden at once and listeners hear
// "HYKB_LogicFinish"; Init then stays to be tried again. With network it runs once.
TEST(HYKBManagerInit, WithoutNetworkTheRootHidesAndTheLogicFinishes) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    // The settings are static, so each round starts from a reset and configures them before the
    // engine is built.
    engine::Application::Reset();
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.offline = offline;
    engine::Application::Configure(settings);
    engine::Engine engine;
    int heard = 0;
    QZEvent::EventManager::Instance()->Register(
        HYKBManager::kLogicFinishEvent,
        QZEvent::EventHandler([&heard](engine::Object*, const QZEvent::Event&) { ++heard; }));
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    auto detached = engine::GameObject::CreateDetached("HYKBManager");
    auto* manager = detached->AddComponent<HYKBManager>();
    manager->mainScene = "";
    manager->uiRoot.Reset(root);
    engine::GameObject::Adopt(std::move(detached), nullptr);
    manager->Init();
    // Offline isInit stays false, which is what lets the second Init below go through the whole
    // path again. Online the second call changes nothing and heard stays 0.
    EXPECT_EQ(manager->isInit, !offline);
    EXPECT_EQ(root->activeSelf(), !offline);
    EXPECT_EQ(heard, offline ? 1 : 0);
    manager->Init();
    EXPECT_EQ(heard, offline ? 2 : 0) << "offline, a later Init tries again";
  }
  // Leaves no offline or headless setting behind for later tests.
  engine::Application::Reset();
}

}  // namespace

namespace {

// The movie variant plays videoUrl's clip, not whatever the player held, cannot be
// skipped, and tells its end when the clip has played out (once), not when it starts.
TEST(HYKBManagerMovie, PlaysVideoUrlAndLogsItsEndWhenTheClipEnds) {
  // The flow test builds its clip by hand; this one loads a clip asset, so the engine's types are
  // registered first.
  engine::RegisterEngineTypes();
  engine::Engine engine;
  engine::Resources::SetRoot(TRICKPATH_ASSETS);
  testsupport::LogRecorder log;
  auto holder = engine::GameObject::CreateDetached("HYKBManager");
  auto intro = engine::GameObject::CreateDetached("Intro");
  intro->SetActive(false);
  auto* player = intro->AddComponent<engine::VideoPlayer>();
  player->playOnAwake = false;
  // Starts as true, so the Skip further down shows that PlayMovie does not leave the player
  // skippable.
  player->canSkip = true;
  auto* manager = holder->AddComponent<HYKBManager>();
  manager->set_enabled(false);  // no start-up flow: only the movie
  manager->videoUrl = "Video/Intro";
  manager->videoPlayer.Reset(player);
  engine::GameObject::Adopt(std::move(intro), holder->transform());
  engine::GameObject::Adopt(std::move(holder), nullptr);
  // The start and the end of the movie are checked by counting log lines, so logging must be on
  // before PlayMovie.
  engine::Log::SetEnabled(true);
  auto ended = [&log] { return log.Count("视频播放结束"); };

  manager->PlayMovie();
  ASSERT_NE(player->clip, nullptr);
  auto intended = engine::Resources::Load<engine::VideoClip>("Video/Intro");
  ASSERT_NE(intended, nullptr);
  // Compared by frame paths, so the check does not depend on both loads giving the same object.
  EXPECT_EQ(player->clip->framePaths, intended->framePaths);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(player->gameObject()->activeSelf());
  EXPECT_EQ(player->backgroundColor, engine::Color::White());
  EXPECT_EQ(log.Count("开始播放视频"), 1);
  player->Skip();
  for (int i = 0; i < 30; ++i) engine.Step(1.f / 30.f);
  EXPECT_TRUE(player->isPlaying()) << "the movie cannot be skipped";
  EXPECT_EQ(ended(), 0) << "one second in, the clip has not ended";
  const double length = player->clip->length();
  // One second has already been played, so a full length more, with five steps for rounding, is
  // sure to pass the end. A clip of 2 s would get 65 steps.
  for (int i = 0; i < static_cast<int>(length * 30) + 5; ++i) engine.Step(1.f / 30.f);
  EXPECT_EQ(ended(), 1);
  // Played directly, not through PlayMovie: an end listener left over from the movie would log a
  // second line here.
  player->Play();
  for (int i = 0; i < static_cast<int>(length * 30) + 5; ++i) engine.Step(1.f / 30.f);
  EXPECT_EQ(ended(), 1) << "told once per movie";
}

}  // namespace

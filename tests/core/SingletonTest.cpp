/*
 * Tests a singleton template whose first Instance() call finds an active component in the scene or
 * else creates an object for it. The small classes below each bend one part of that path: Awake,
 * the slot, the class name or the type registry. The fixture's engine supplies the scene manager
 * that Instance() works on, so it must exist before the first read; the last test runs without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Singleton.h"
#include "engine/kernel/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Marks itself persistent and reads its own Instance() from Awake, as managers do.
class AudioHub : public Singleton<AudioHub> {
 public:
  static inline int awakeCount = 0;
  AudioHub* seenInAwake = nullptr;
  void Awake() override {
    ++awakeCount;
    seenInAwake = Instance();
    engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  }
};

// Stores itself into the slot whenever one is created.
class SelfStoring : public Singleton<SelfStoring> {
 public:
  void Awake() override { SetInstance(this); }
};

class Hooked : public Singleton<Hooked> {
 public:
  static std::string QualifiedName() { return "Studio.Hooked"; }
};

class Registered : public Singleton<Registered> {};

}  // namespace

namespace {

using engine::GameObject;

int CountObjectsNamed(const std::string& name) {
  int n = 0;
  engine::SceneManager::Current().ForEachObject([&](GameObject& g) { n += g.name() == name; },
                                                true);
  return n;
}

class SingletonTest : public ::testing::Test {
 protected:
  // Destruction is deferred, so a test that destroys an object must run a frame before it can
  // expect the object to be gone.
  void Frame() { engine.Step(1.f / 30); }
  engine::Engine engine;
};

TEST_F(SingletonTest, CreatesOneObjectOnFirstReadAndAwakesItThere) {
  // The counter is static and outlives the engine of a single test, and another test here creates
  // an AudioHub too, so it is zeroed before the first read.
  AudioHub::awakeCount = 0;
  AudioHub* first = AudioHub::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AudioHub::awakeCount, 1);
  EXPECT_EQ(first->seenInAwake, first) << "the slot is filled before Awake runs";
  EXPECT_EQ(first->gameObject()->scene(), engine.scenes().persistentScene())
      << "Awake's persistence took effect before Instance() returned";
  EXPECT_EQ(AudioHub::Instance(), first);
  Frame();
  EXPECT_EQ(AudioHub::Instance(), first);
  EXPECT_EQ(AudioHub::awakeCount, 1);
  EXPECT_EQ(CountObjectsNamed("Singleton of AudioHub"), 1);
}

TEST_F(SingletonTest, ReturnsTheActiveInstanceAlreadyInTheScene) {
  // The disabled holder is made first, so a search that ignored the active state could come upon
  // its component before the placed one.
  GameObject* inactive = GameObject::Create("Disabled holder");
  inactive->SetActive(false);
  inactive->AddComponent<Registered>();
  GameObject* holder = GameObject::Create("Placed by the level");
  auto* placed = holder->AddComponent<Registered>();

  EXPECT_EQ(Registered::Instance(), placed);
  EXPECT_EQ(CountObjectsNamed("Singleton of Registered"), 0);
  // Both names are counted because the naming test registers this class as "TestRegistered", and
  // it may have run earlier in the same process.
  EXPECT_EQ(CountObjectsNamed("Singleton of TestRegistered"), 0);
}

TEST_F(SingletonTest, InactiveInstancesAreNotFound) {
  GameObject* inactive = GameObject::Create("Disabled holder");
  inactive->SetActive(false);
  auto* hidden = inactive->AddComponent<Hooked>();
  Hooked* got = Hooked::Instance();
  EXPECT_NE(got, hidden);
  EXPECT_EQ(got->gameObject()->name(), "Singleton of Studio.Hooked");
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedAfterTheEndOfFrame) {
  AudioHub* first = AudioHub::Instance();
  engine::Ref<AudioHub> old(first);
  // Saved while the object is alive: after the frame `first` must not be dereferenced, and a new
  // object could even reuse its address, so ids are compared instead of pointers.
  std::uint64_t firstId = first->instanceId();
  engine.scenes().Destroy(first->gameObject());
  EXPECT_EQ(AudioHub::Instance(), first) << "destruction is deferred to the end of the frame";
  Frame();
  EXPECT_EQ(old, nullptr);
  AudioHub* second = AudioHub::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->instanceId(), firstId);
  EXPECT_EQ(CountObjectsNamed("Singleton of AudioHub"), 1);
}

TEST_F(SingletonTest, SelfStoringClassesOverwriteTheSlotWithEachNewOne) {
  SelfStoring* first = SelfStoring::Instance();
  // Adding the component runs Awake, which puts the newcomer in the slot without any call to
  // Instance().
  auto* later = GameObject::Create("Another")->AddComponent<SelfStoring>();
  EXPECT_NE(later, first);
  EXPECT_EQ(SelfStoring::Instance(), later);
}

TEST_F(SingletonTest, NewObjectIsNamedAfterTheQualifiedClassName) {
  // Registered has no QualifiedName() of its own, unlike Hooked, so its name comes from this
  // registration, which has to precede the reads below.
  engine::TypeRegistry::Instance().Register<Registered, engine::Behaviour>("TestRegistered");
  struct Case {
    std::string expected;
    std::string actual;
  };
  const std::vector<Case> cases = {
      {"QZEvent.EventManager", QZEvent::EventManager::QualifiedClassName()},
      {"Studio.Hooked", Hooked::QualifiedClassName()},
      {"TestRegistered", Registered::QualifiedClassName()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_EQ(QZEvent::EventManager::Instance()->gameObject()->name(),
            "Singleton of QZEvent.EventManager");
  EXPECT_EQ(Registered::Instance()->gameObject()->name(), "Singleton of TestRegistered");
}

TEST(SingletonWithoutEngine, LogsAndReturnsNull) {
  // A plain TEST is used because the fixture would bring an engine; this also confirms that no
  // earlier test left a scene manager behind.
  ASSERT_FALSE(engine::SceneManager::HasCurrent());
  EXPECT_EQ(Hooked::Instance(), nullptr);
}

}  // namespace

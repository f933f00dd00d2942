// Background scene loads with the switch held: the running scene keeps updating
// while the next one waits, and the switch comes at the end of the frame in which
// it is allowed.
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"

using namespace engine;

namespace {

// Its counters show whether a scene has been woken and for how many frames it has run.
class Counter : public Behaviour {
 public:
  int awakes = 0;
  int updates = 0;
  void Awake() override { ++awakes; }
  void Update() override { ++updates; }
};

class AsyncSceneLoadTest : public ::testing::Test {
 protected:
  AsyncSceneLoadTest() {
    // Stands in for reading a scene file: it counts its calls, fails for "Broken" and otherwise
    // builds one detached root, which stays outside the running scene. The pointer in loaded
    // remains valid after the move, because moving a unique_ptr doesn't move the object it owns.
    engine.scenes().SetSceneReader(
        [this](const std::string& name, std::vector<std::unique_ptr<GameObject>>& roots) {
          ++reads;
          if (name == "Broken") return false;
          auto root = GameObject::CreateDetached(name + "Root");
          loaded = root->AddComponent<Counter>();
          roots.push_back(std::move(root));
          return true;
        });
    GameObject* old = GameObject::Create("Old");
    // Held through a Ref, which reads as null once the object is destroyed; a raw pointer would
    // dangle after the switch.
    oldCounter = Ref<Counter>(old->AddComponent<Counter>());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30.f);
  }

  Engine engine;
  int reads = 0;
  Counter* loaded = nullptr;
  Ref<Counter> oldCounter;
};

TEST_F(AsyncSceneLoadTest, HeldLoadWaitsWhileTheCurrentSceneRuns) {
  auto load = engine.scenes().LoadSceneAsync("Next");
  ASSERT_NE(load, nullptr);
  // Has to be set before the first step, since an allowed load switches at the end of that frame.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress(), 0.f);
  Frames(1);
  EXPECT_EQ(reads, 1);
  // 0.9 means that reading is finished and only the activation is outstanding; 1 is reached with
  // the switch.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(loaded->awakes, 0) << "a held scene must not wake";
  Frames(20);
  EXPECT_FALSE(load->isDone());
  ASSERT_NE(oldCounter.get(), nullptr);
  // 1 + 20 frames: the old scene missed no update while the load was held.
  EXPECT_EQ(oldCounter->updates, 21);
  // The waiting objects must not be found by name before their scene becomes active.
  EXPECT_EQ(engine.scenes().FindByName("NextRoot"), nullptr);
  EXPECT_EQ(reads, 1) << "the file is read once";

  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.f);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Next");
  EXPECT_EQ(oldCounter.get(), nullptr);
  EXPECT_NE(engine.scenes().FindByName("NextRoot"), nullptr);
  // Waking happens once, at the switch, not at the time of reading.
  EXPECT_EQ(loaded->awakes, 1);
}

TEST_F(AsyncSceneLoadTest, AllowedLoadSwitchesAtTheEndOfTheFirstFrame) {
  auto load = engine.scenes().LoadSceneAsync("Next");
  Frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Next");
}

TEST_F(AsyncSceneLoadTest, PersistentObjectsSurviveTheSwitch) {
  GameObject* keep = GameObject::Create("Keep");
  engine.scenes().DontDestroyOnLoad(keep);
  Ref<GameObject> keepRef(keep);
  // The returned handle is dropped on purpose here; the load still runs to its end.
  engine.scenes().LoadSceneAsync("Next");
  Frames(1);
  EXPECT_NE(keepRef.get(), nullptr);
}

TEST_F(AsyncSceneLoadTest, UnreadableSceneFailsAndKeepsTheCurrentOne) {
  auto load = engine.scenes().LoadSceneAsync("Broken");
  Frames(2);
  // A failed load also counts as done, so that code waiting on isDone doesn't wait forever;
  // failed() tells the two outcomes apart.
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_NE(oldCounter.get(), nullptr);
}

TEST(AsyncSceneLoadNoReaderTest, WithoutAReaderNothingStarts) {
  Engine engine;
  // No handle is returned at all, so callers have to check for null before using it.
  EXPECT_EQ(engine.scenes().LoadSceneAsync("Next"), nullptr);
}

}  // namespace

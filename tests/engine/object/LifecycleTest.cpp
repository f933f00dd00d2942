/*
 * Pins down the order in which components are woken, started, updated, disabled and destroyed,
 * along with object lookup, scene changes and transform maths. A Probe writes each callback into a
 * shared journal; a test acts on objects, steps the engine and compares what Take() returns. Some
 * callbacks run inside the call that causes them and others only during a step, so where Take()
 * and Frame() stand in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"

using namespace engine;

namespace {

// Records lifecycle calls as "tag:Call"; optional actions run inside a callback.
class Probe : public Behaviour {
 public:
  // Static because AddComponent creates the probe without arguments, and Awake already writes to
  // the journal. The fixture has to set it before the first probe is added.
  static std::vector<std::string>* journal;
  static std::string nextTag;  // Awake runs inside AddComponent, so the tag comes first
  // Copied when the probe is constructed, so changing nextTag later doesn't rename existing
  // probes.
  std::string tag = nextTag;
  std::function<void(Probe&)> onStart, onUpdate;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal->push_back(tag + ":" + what); }
};
std::vector<std::string>* Probe::journal = nullptr;
std::string Probe::nextTag = "p";

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { Probe::journal = &journal; }
  Probe* AddProbe(GameObject* g, const std::string& tag) {
    Probe::nextTag = tag;
    return g->AddComponent<Probe>();
  }
  void Frame() { engine.Step(1.f / 30); }
  // Hands over the entries and leaves the journal empty, so each call returns only what happened
  // since the one before.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  // Must stay declared before engine. Members are destroyed in reverse order, so the journal is
  // still alive if probes write to it while the engine shuts down.
  std::vector<std::string> journal;
  Engine engine;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedInactiveWakesOnlyWhenActivated) {
  GameObject* g = GameObject::Create("A");
  // Done before the probe is added, because on an active object Awake would run inside
  // AddComponent.
  g->SetActive(false);
  AddProbe(g, "a");
  Frame();
  EXPECT_TRUE(Take().empty());
  g->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, without a step; Start waits for the next
  // frame.
  EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable"}));
  Frame();
  EXPECT_EQ(Take(), (Journal{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedMidFrameStartsNextFrame) {
  GameObject* g = GameObject::Create("A");
  Probe* a = AddProbe(g, "a");
  a->onUpdate = [this](Probe& self) {
    // Limits the spawn to the first frame; without it a new B would appear in every update.
    if (engine.clock().frameCount() == 1) AddProbe(GameObject::Create("B"), "b");
  };
  Frame();
  // B wakes inside A's Update but gets neither Start nor LateUpdate in this frame.
  EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake",
                             "b:OnEnable", "a:LateUpdate"}));
  Frame();
  // B's Start comes before all updates of the frame, even before that of the older A.
  EXPECT_EQ(Take(), (Journal{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledInStartNeverUpdates) {
  Probe* a = AddProbe(GameObject::Create("A"), "a");
  a->onStart = [](Probe& self) { self.set_enabled(false); };
  Frame();
  Frame();
  // OnDisable follows directly from within Start, and two full frames bring no Update or
  // LateUpdate.
  EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyedInUpdateGoesAtEndOfFrame) {
  GameObject* g = GameObject::Create("A");
  Probe* a = AddProbe(g, "a");
  // Taken while the objects still exist; after the frame these handles are the only valid way to
  // ask about them, as g and a then dangle.
  Ref<GameObject> handle(g);
  Ref<Probe> probeHandle(a);
  a->onUpdate = [this](Probe& self) { engine.scenes().Destroy(self.gameObject()); };
  Frame();
  // Destroy only marks the object: its LateUpdate still runs, and OnDisable and OnDestroy follow
  // at the end of the frame.
  EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                             "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(probeHandle.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyChildrenFirst) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  AddProbe(parent, "p");
  AddProbe(child, "c");
  // Discards the entries from waking up.
  Take();
  // A step lasts 1/30 s, so one frame is too short for the delay of 0.1 s and the three frames of
  // this test together reach it.
  engine.scenes().Destroy(parent, 0.1f);
  Frame();
  EXPECT_NE(Ref<GameObject>(child).get(), nullptr) << "a delayed destroy waits for its time";
  Take();
  Frame();
  Frame();
  Journal j = Take();
  // Only the last four entries are compared, since the frames before the destroy also leave Start
  // and update entries.
  Journal tail(j.end() - 4, j.end());
  // The whole tree is disabled first and destroyed afterwards, with the child ahead of its parent
  // in both passes.
  EXPECT_EQ(tail, (Journal{"c:OnDisable", "p:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  AddProbe(child, "c");
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why it comes back by itself when the
  // parent does.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  // Only the enable pair repeats; Awake isn't run a second time.
  EXPECT_EQ(Take(), (Journal{"c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, FindByNameSeesActiveObjectsOnly) {
  GameObject* a = GameObject::Create("Door");
  GameObject::Create("Frame", a->transform());
  EXPECT_EQ(engine.scenes().FindByName("Frame")->name(), "Frame");
  EXPECT_NE(engine.scenes().FindByName("Door/Frame"), nullptr);
  a->SetActive(false);
  EXPECT_EQ(engine.scenes().FindByName("Frame"), nullptr);
  // FindByPath also sees inactive objects, unlike FindByName, which misses the child as soon as
  // its parent is inactive.
  EXPECT_NE(engine.scenes().FindByPath("Door/Frame"), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneChange) {
  // Returning true without adding anything makes an empty scene that counts as loaded, so whatever
  // is left afterwards came from the old scene.
  engine.scenes().SetSceneBuilder([](const std::string&, Scene&) { return true; });
  GameObject* keep = GameObject::Create("Keep");
  GameObject* lose = GameObject::Create("Lose");
  AddProbe(keep, "k");
  engine.scenes().DontDestroyOnLoad(keep);
  Ref<GameObject> keepRef(keep), loseRef(lose);
  engine.scenes().LoadScene("Next");
  Frame();
  EXPECT_NE(keepRef.get(), nullptr);
  EXPECT_EQ(loseRef.get(), nullptr);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Next");
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  Engine engine;
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* a = GameObject::Create("A");
  a->transform()->SetPosition({1, 2, 0});
  // With true the world position is kept, so the local values must absorb the parent's offset,
  // turn and scale.
  a->transform()->SetParent(parent->transform(), true);
  glm::vec3 p = a->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  GameObject* b = GameObject::Create("B");
  b->transform()->SetPosition({1, 0, 0});
  // With false the local values are kept, so the object moves in the world to wherever the parent
  // puts them.
  b->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(b->transform()->localPosition(), glm::vec3(1, 0, 0));
  p = b->transform()->position();  // (1,0) scaled by 2 and turned 90 degrees, moved by 10
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  struct Case {
    glm::vec3 in;
  } cases[] = {{{0, 0, 0}},   {{0, 0, 90}},   {{0, 0, 180}},
               {{0, 0, 270}}, {{30, 45, 60}}, {{0, 180, 0}}};
  for (auto& c : cases) {
    glm::vec3 out = Transform::QuatToEuler(Transform::EulerToQuat(c.in));
    glm::quat a = Transform::EulerToQuat(c.in), b = Transform::EulerToQuat(out);
    // The angles themselves aren't compared, since different triples can describe one rotation:
    // (0, 180, 0) equals (180, 0, 180). The absolute value is needed because a quaternion and its
    // negative are the same rotation too, with a dot product of -1.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4) << c.in.x << "," << c.in.y << "," << c.in.z;
  }
}

}  // namespace

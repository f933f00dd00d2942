/*
 * Checks pools of scene objects: a controller keeps one pool for each name, and PoolManager keeps
 * three controllers under an object in the scene. Recycle switches an object off and parks it
 * under the pool's root, Get switches the oldest one on again, and objects beyond the limit are
 * destroyed. Destruction is checked after an engine step, through Ref handles that read as false
 * once their object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/PoolManager.h"
#include "core/SceneObjectPool.h"
#include "core/SceneObjectPoolCtrl.h"
#include "engine/kernel/Engine.h"
#include "engine/object/SceneManager.h"

namespace {

using engine::GameObject;
using engine::Ref;

class SceneObjectPoolTest : public ::testing::Test {
 protected:
  // Runs one engine step, which the tests do before they check that destroyed objects and roots
  // are gone.
  void Frame() { engine.Step(1.f / 30); }
  // Returns Ref handles and not raw pointers, so a test can still ask about an object after the
  // pool has destroyed it.
  std::vector<Ref<GameObject>> MakeObjects(int n) {
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < n; ++i) made.emplace_back(GameObject::Create("Item" + std::to_string(i)));
    return made;
  }

  coretest::CleanState clean;
  engine::Engine engine;
  // Declared after the engine, so it is built while the engine exists and destroyed before it.
  SceneObjectPoolCtrl ctrl{"Model", nullptr};
};

TEST_F(SceneObjectPoolTest, HoldsAtMostSizePlusOneAndDestroysTheRest) {
  SceneObjectPool* pool = ctrl.GetPool("Coin");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Size(), SceneObjectPool::kDefaultSize);
  // The default size lets 11 objects stay, so twelve are the fewest that show one being turned
  // away.
  auto objects = MakeObjects(12);
  for (auto& o : objects) pool->Recycle(o.get());
  Frame();
  EXPECT_EQ(pool->Count(), 11u);
  for (int i = 0; i < 11; ++i) {
    ASSERT_TRUE(objects[i]) << i;
    EXPECT_FALSE(objects[i]->activeSelf());
    EXPECT_EQ(objects[i]->transform()->parent(), pool->Root());
  }
  EXPECT_FALSE(objects[11]) << "the twelfth is destroyed";
}

TEST_F(SceneObjectPoolTest, CapacityFollowsTheSize) {
  struct Case {
    int size;
    int recycled;
    std::size_t held;
  };
  // The number held is the smaller of the objects recycled and size + 1: size 2 with 5 gives 3,
  // size 0 with 3 gives 1, and size -1 gives 0, which turns pooling off.
  for (const Case& c : {Case{0, 3, 1}, Case{2, 2, 2}, Case{2, 5, 3}, Case{-1, 2, 0}}) {
    // Size and count are both in the name, so the two cases of size 2 get separate pools and do
    // not add up.
    SceneObjectPool* pool =
        ctrl.GetPool("Size" + std::to_string(c.size) + "_" + std::to_string(c.recycled));
    pool->SetSize(c.size);
    for (auto& o : MakeObjects(c.recycled)) pool->Recycle(o.get());
    EXPECT_EQ(pool->Count(), c.held) << "size " << c.size << ", recycled " << c.recycled;
  }
}

// Objects leave in the order they came, unlike Core::ObjectPool, which gives out the last one
// returned first.
TEST_F(SceneObjectPoolTest, GetReturnsTheOldestFirstActivated) {
  SceneObjectPool* pool = ctrl.GetPool("Fx");
  auto objects = MakeObjects(3);
  objects[1]->transform()->SetLocalPosition({4.f, 5.f, 0.f});
  for (auto& o : objects) pool->Recycle(o.get());
  EXPECT_EQ(objects[1]->transform()->localPosition(), glm::vec3(4.f, 5.f, 0.f))
      << "local values kept";
  for (auto& o : objects) {
    GameObject* got = pool->Get();
    EXPECT_EQ(got, o.get());
    EXPECT_TRUE(got->activeSelf());
  }
  // An empty pool gives null and does not create anything, so the caller must make its own object.
  // Recycling null is ignored and not counted.
  EXPECT_EQ(pool->Get(), nullptr);
  pool->Recycle(nullptr);
  EXPECT_EQ(pool->Count(), 0u);
}

TEST_F(SceneObjectPoolTest, PoolsAreOnePerNameAndNoneForAnEmptyName) {
  EXPECT_EQ(ctrl.GetPool(""), nullptr);
  SceneObjectPool* a = ctrl.GetPool("A");
  EXPECT_EQ(ctrl.GetPool("A"), a);
  EXPECT_NE(ctrl.GetPool("B"), a);
  EXPECT_EQ(a->Name(), "A");
  EXPECT_EQ(a->m_poolCtrl, &ctrl);
  EXPECT_EQ(a->Root()->parent(), ctrl.m_root.get());
  EXPECT_EQ(a->Root()->gameObject()->name(), "A");
  // Built directly, past the controller's own refusal of empty names: such a pool does not take on
  // the controller it was given.
  SceneObjectPool unnamed("", &ctrl, ctrl.m_root.get());
  EXPECT_EQ(unnamed.m_poolCtrl, nullptr);
}

TEST_F(SceneObjectPoolTest, ReleasedPoolsDestroyTheirObjectsAndRoot) {
  SceneObjectPool* kept = ctrl.GetPool("Kept");
  auto objects = MakeObjects(2);
  for (auto& o : objects) kept->Recycle(o.get());
  // A Ref is taken before the release, since Root() is a different transform once the pool is used
  // again.
  Ref<engine::Transform> oldRoot(kept->Root());
  // Releasing by pointer empties the pool but leaves it registered, so the pointer stays usable
  // and the next Recycle makes a new root. Releasing by name, further down, removes the entry as
  // well.
  ctrl.ReleasePool(kept);
  Frame();
  EXPECT_FALSE(objects[0]);
  EXPECT_FALSE(oldRoot);
  EXPECT_EQ(ctrl.GetPool("Kept"), kept) << "still registered";
  kept->Recycle(MakeObjects(1)[0].get());
  EXPECT_NE(kept->Root(), nullptr) << "a new root is made";

  ctrl.GetPool("Gone");
  ctrl.ReleasePool(std::string("Gone"));
  EXPECT_EQ(ctrl.m_poolDic.count("Gone"), 0u);
  ctrl.ReleaseAll();
  EXPECT_TRUE(ctrl.m_poolDic.empty());
  Ref<engine::Transform> ctrlRoot(ctrl.m_root.get());
  ctrl.Destroy();
  Frame();
  EXPECT_FALSE(ctrlRoot);
}

TEST_F(SceneObjectPoolTest, ManagerMakesThreeControllersUnderItsObject) {
  PoolManager* manager = PoolManager::Instance();
  ASSERT_NE(manager, nullptr);
  coretest::LogCapture log;
  // Init looks for a scene object named "PoolManager". Without one it logs an error and makes no
  // controllers, and it can be called again once the object exists.
  manager->Init();
  EXPECT_GT(log.Errors({"PoolManager", "not found"}), 0);
  EXPECT_EQ(manager->ModelControler, nullptr);

  GameObject* holder = GameObject::Create("PoolManager");
  manager->Init();
  ASSERT_NE(manager->ModelControler, nullptr);
  ASSERT_NE(manager->EffectControler, nullptr);
  ASSERT_NE(manager->UIControler, nullptr);
  EXPECT_EQ(manager->m_root.get(), holder->transform());
  EXPECT_NE(holder->transform()->Find("Model"), nullptr);
  EXPECT_NE(holder->transform()->Find("Effect"), nullptr);
  EXPECT_NE(holder->transform()->Find("UI"), nullptr);
  SceneObjectPoolCtrl* model = manager->ModelControler.get();
  manager->Init();
  EXPECT_EQ(manager->ModelControler.get(), model) << "existing controllers are kept";

  manager->Release();
  // Release clears the controllers at once, but the step is run before checking that their root
  // objects have left the hierarchy.
  Frame();
  EXPECT_EQ(manager->ModelControler, nullptr);
  EXPECT_EQ(holder->transform()->Find("Model"), nullptr);
}

}  // namespace

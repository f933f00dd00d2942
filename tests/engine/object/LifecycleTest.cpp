#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/run/Engine.h"

using namespace engine;

namespace {
std::vector<std::string>* journal = nullptr;

class Probe : public Behaviour {
 public:
  std::string tag = "p";
  void Awake() override { journal->push_back(tag + ":Awake"); }
  void OnEnable() override { journal->push_back(tag + ":OnEnable"); }
  void Start() override { journal->push_back(tag + ":Start"); }
  void Update() override { journal->push_back(tag + ":Update"); }
  void OnDisable() override { journal->push_back(tag + ":OnDisable"); }
  void OnDestroy() override { journal->push_back(tag + ":OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, Smoke) {
  std::vector<std::string> j;
  journal = &j;
  Engine e;
  GameObject* g = GameObject::Create("A");
  g->AddComponent<Probe>();
  e.Step(1.f / 30);
  e.scenes().Destroy(g);
  e.Step(1.f / 30);
  std::vector<std::string> want = {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update", "p:OnDisable", "p:OnDestroy"};
  EXPECT_EQ(j, want);
}

/*
 * Checks the rules that trigger kinds inherit from TriggerBase: when a firing is allowed, what it
 * calls and how it is counted. The fixture puts a trigger on an object inside a bare engine and
 * counts the calls of its void hook in `fired`; conditions with a set answer are appended to its
 * list where a test needs them. Most tests call OnTrigger directly, which asks the conditions,
 * runs the hooks and then raises the count, so no frames are needed. Only the InitTrigger test
 * steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/kernel/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/ConditionActive.h"
#include "game/scripting/ConditionSoundClose.h"
#include "game/scripting/TriggerBase.h"
#include "tests/game/character/GameWorld.h"

namespace {

// A condition with a set answer that counts how often it was asked.
class FixedCondition : public BaseCondition {
 public:
  bool answer = false;
  int asked = 0;
  bool VerifyCondition() override {
    // Counting the questions lets a test tell a full pass over the list from one that stops as
    // soon as the result is known.
    ++asked;
    return answer;
  }
};

// Counts InitTrigger runs.
class CountingTrigger : public TriggerBase {
 public:
  int inits = 0;
  void InitTrigger() override { ++inits; }
};

// The engine member is complete before the constructor body creates objects in it. `process` is
// declared ahead of the engine and therefore outlives it.
class TriggerBaseTest : public ::testing::Test {
 protected:
  TriggerBaseTest() {
    holder = engine::GameObject::Create("Trigger");
    trigger = holder->AddComponent<CountingTrigger>();
    trigger->m_voidEvent.AddListener([this] { ++fired; });
  }
  // Gives each condition an object of its own and appends it to the trigger's list. The returned
  // pointer lets a test change the answer later or read how often it was asked.
  FixedCondition* Condition(bool answer) {
    auto* c = engine::GameObject::Create("Condition")->AddComponent<FixedCondition>();
    c->answer = answer;
    trigger->conditionList.emplace_back(c);
    return c;
  }

  gametest::ProcessState process;
  engine::Engine engine;
  engine::GameObject* holder = nullptr;
  CountingTrigger* trigger = nullptr;
  int fired = 0;
};

struct CombineCase {
  EContitionType type;
  std::vector<bool> answers;
  bool passes;
};

TEST_F(TriggerBaseTest, ConditionsCombineByTypeAndAreAllAsked) {
  using T = EContitionType;
  // An empty list passes for each of the three types, even for OR. NOT passes only when no
  // condition holds, so {true, false} fails and {false, false} passes. The value 7 is no known
  // type and passes although both answers are false, which fixes the fallback as "allowed".
  const std::vector<CombineCase> cases = {
      {T::AND, {}, true},
      {T::OR, {}, true},
      {T::NOT, {}, true},
      {T::AND, {true, false}, false},
      {T::OR, {true, false}, true},
      {T::NOT, {true, false}, false},
      {T::AND, {true, true}, true},
      {T::OR, {false, false}, false},
      {T::NOT, {false, false}, true},
      {static_cast<T>(7), {false, false}, true},
  };
  for (const CombineCase& c : cases) {
    // One trigger serves all cases, so the conditions of the case before have to go, or they would
    // take part in this result too.
    trigger->conditionList.clear();
    trigger->conditionType = c.type;
    std::vector<FixedCondition*> conditions;
    for (bool answer : c.answers) conditions.push_back(Condition(answer));
    const std::string label = "type " + std::to_string(static_cast<int>(c.type)) + ", " +
                              std::to_string(c.answers.size()) + " conditions";
    EXPECT_EQ(trigger->VerifyCondition(), c.passes) << label;
    // For OR with {true, false} the first answer already decides, yet the second condition must
    // have been asked once as well.
    for (FixedCondition* condition : conditions)
      EXPECT_EQ(condition->asked, 1) << label << ": no short cut";
  }
}

TEST_F(TriggerBaseTest, HooksFireInOrderWithTrueAndNull) {
  std::vector<std::string> order;
  trigger->m_booEvent.AddListener([&](bool v) { order.push_back(v ? "bool true" : "bool false"); });
  trigger->m_voidEvent.AddListener([&] { order.push_back("void"); });
  trigger->m_transformEvent.AddListener(
      [&](engine::Transform* t) { order.push_back(t ? "transform" : "null"); });
  // The three listeners sit on three different hooks, so the recorded order is that of OnTrigger
  // and not that of the registration. The transform hook receives null because a plain firing has
  // no transform to pass on.
  trigger->OnTrigger();
  EXPECT_EQ(order, (std::vector<std::string>{"bool true", "void", "null"}));
  EXPECT_TRUE(trigger->trigger);
  EXPECT_EQ(trigger->triggerCount, 1);
}

TEST_F(TriggerBaseTest, ALimitOfOneFiresOnceUntilReset) {
  trigger->triggerMaxCount = 1;
  for (int i = 0; i < 3; ++i) trigger->OnTrigger();
  EXPECT_EQ(fired, 1);
  // Resetting sets the count back to 0, so the limit of 1 allows one more firing: of the two calls
  // that follow only the first gets through, which makes 2 in all.
  trigger->ResetTrigger();
  EXPECT_FALSE(trigger->trigger);
  EXPECT_EQ(trigger->triggerCount, 0);
  trigger->OnTrigger();
  trigger->OnTrigger();
  EXPECT_EQ(fired, 2);
}

TEST_F(TriggerBaseTest, ALimitOfZeroNeverFires) {
  // Zero is a real limit and not a way to write "unlimited".
  trigger->triggerMaxCount = 0;
  trigger->OnTrigger();
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(trigger->trigger);
  EXPECT_EQ(trigger->triggerMaxCount, 0);
}

TEST_F(TriggerBaseTest, TheDefaultLimitIsTheLargestInt) {
  EXPECT_EQ(trigger->triggerMaxCount, 2147483647);
  EXPECT_EQ(trigger->conditionType, EContitionType::AND);
}

TEST_F(TriggerBaseTest, ARefusedFiringDoesNotUseTheCount) {
  trigger->triggerMaxCount = 1;
  // With the condition refusing, the count stays at 0, so the single firing that the limit allows
  // is still available once the answer changes.
  FixedCondition* gate = Condition(false);
  trigger->OnTrigger();
  EXPECT_EQ(trigger->triggerCount, 0);
  gate->answer = true;
  trigger->OnTrigger();
  EXPECT_EQ(fired, 1);
}

TEST_F(TriggerBaseTest, AHookReFiringTheTriggerReEntersWithTheOldCount) {
  trigger->triggerMaxCount = 1;
  bool again = true;
  trigger->m_voidEvent.AddListener([&] {
    // The count is raised only after the hooks have run. The outer call passes with count 0, and
    // the nested one still sees 0 and passes too, although the limit is 1; the count then goes to
    // 1 and to 2. exchange clears the flag before the nested call, without which the listener
    // would call itself endlessly.
    if (std::exchange(again, false)) trigger->OnTrigger();
  });
  trigger->OnTrigger();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(trigger->triggerCount, 2);
}

TEST_F(TriggerBaseTest, ClearAllEventSilencesWiredAndRunTimeCallsButCounts) {
  auto* target = engine::GameObject::Create("Target");
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("GameObject");
  ASSERT_NE(info, nullptr);
  const engine::MethodInfo* setActive = info->FindMethod("SetActive");
  ASSERT_NE(setActive, nullptr);
  // A call wired the way a template does it, next to the listener that the fixture added at run
  // time. If it survived the clearing, it would switch the target off.
  trigger->m_voidEvent.AddWiredCall({engine::Ref<engine::Object>(target), setActive, false, false});
  trigger->ClearAllEvent();
  trigger->OnTrigger();
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(trigger->triggerCount, 1);
  // Firing the hooks through TriggerEvent has to be just as silent as OnTrigger.
  trigger->TriggerEvent();
  EXPECT_EQ(fired, 0);
}

TEST_F(TriggerBaseTest, InitTriggerRunsBeforeTheFirstFrameAndOnInit) {
  engine.Step(gametest::kFrame);
  EXPECT_EQ(trigger->inits, 1);
  // Init runs InitTrigger at once, without waiting for another frame.
  trigger->Init();
  EXPECT_EQ(trigger->inits, 2);
}

TEST_F(TriggerBaseTest, ConditionActiveReadsTheOwnFlagOnly) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->transform());
  auto* condition = holder->AddComponent<ConditionActive>();
  EXPECT_FALSE(condition->IsSatisfy());  // no target
  condition->targetObj = child;
  // Switching the parent off makes the child inactive in the scene but leaves the child's own flag
  // set, and the condition follows that flag. isSatisfy keeps the latest answer.
  parent->SetActive(false);
  EXPECT_TRUE(condition->IsSatisfy());
  EXPECT_TRUE(condition->isSatisfy);
  child->SetActive(false);
  EXPECT_FALSE(condition->IsSatisfy());
  EXPECT_FALSE(condition->isSatisfy);
}

TEST_F(TriggerBaseTest, SoundCloseGatesTheTriggerWhileEffectsAreOn) {
  auto* condition = holder->AddComponent<ConditionSoundClose>();
  trigger->conditionList.emplace_back(condition);
  // The condition holds only while effects are off, so the first firing is refused and the second
  // passes.
  SoundManager::Instance()->soundOpen = true;
  trigger->OnTrigger();
  EXPECT_EQ(fired, 0);
  SoundManager::Instance()->soundOpen = false;
  trigger->OnTrigger();
  EXPECT_EQ(fired, 1);
}

}  // namespace

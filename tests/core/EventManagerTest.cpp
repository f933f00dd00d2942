/*
 * Exercises the event bus, which maps event names to ordered handler lists and calls the handlers
 * of a name when it is pushed. Tests register handlers, push a name and compare the calls written
 * to a journal that the listeners share. Some tests look instead at what a handler receives, at
 * when two handlers count as equal, and at what happens once a target has been destroyed. The rest
 * cover releasing the bus and how it is registered as a type and placed in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/EventManager.h"
#include "engine/kernel/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using QZEvent::Event;
using QZEvent::EventHandler;
using QZEvent::EventManager;

// Writes "<name>" (or "<name>.other") into a shared journal when called.
struct Listener {
  Listener(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
  std::string name;
  std::vector<std::string>* journal = nullptr;
  // Addresses of the received records, kept only to compare them between listeners. Nothing reads
  // through them after the push.
  std::vector<const Event*> seen;
  void OnEvent(engine::Object*, const Event& event) {
    journal->push_back(name);
    seen.push_back(&event);
  }
  void OnOther(engine::Object*, const Event&) { journal->push_back(name + ".other"); }
  // Builds a new handler on each call. Unregistering with such a fresh one works because handlers
  // compare by target and method, not by identity.
  EventHandler Handler() { return EventHandler::Of(this, &Listener::OnEvent); }
};

// A handler target that belongs to a GameObject, so that a test can destroy it while its handler
// is still registered.
class ListeningComponent : public engine::Behaviour {
 public:
  int calls = 0;
  void OnEvent(engine::Object*, const Event&) { ++calls; }
};

class EventManagerTest : public ::testing::Test {
 protected:
  // The bus is a component on a GameObject, so it is fetched only after state and engine, which
  // are declared above it, have been built.
  EventManagerTest() : bus(EventManager::Instance()) {}
  // Clears the journal first, so the returned copy holds the calls of this push alone and tests
  // can push several times in a row.
  std::vector<std::string> Push(const std::string& type = "language_change") {
    journal.clear();
    bus->PushEvent(type);
    return journal;
  }

  coretest::CleanState state;
  engine::Engine engine;
  EventManager* bus;
  std::vector<std::string> journal;
  Listener a{"A", &journal};
  Listener b{"B", &journal};
};

using Calls = std::vector<std::string>;

TEST_F(EventManagerTest, PushUnderAnUnknownNameDoesNothing) {
  EXPECT_TRUE(Push("nobody_listens").empty());
  // Pushing must not create an entry for the name; only registering makes it known.
  EXPECT_FALSE(bus->IsKnown("nobody_listens"));
  EXPECT_TRUE(bus->Init());
}

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderAndUnregisterOneByOne) {
  bus->Register("language_change", a.Handler());
  bus->Register("language_change", b.Handler());
  EXPECT_EQ(Push(), (Calls{"A", "B"}));
  bus->UnRegister("language_change", a.Handler());
  EXPECT_EQ(Push(), (Calls{"B"}));
  bus->UnRegister("language_change", b.Handler());
  EXPECT_EQ(Push(), Calls{});
  EXPECT_TRUE(bus->IsKnown("language_change")) << "the name stays with an empty list";
  EXPECT_TRUE(Push("HYKB_LogicFinish").empty()) << "names are separate";
}

TEST_F(EventManagerTest, UnRegisterRemovesTheLastOccurrence) {
  struct Case {
    const char* name;
    std::vector<Listener*> registered;
    Listener* removed;
    Calls after;
  };
  // The middle case tells the two ends apart: from A B A, dropping the last A leaves A B, while
  // dropping the first would leave B A.
  const std::vector<Case> cases = {
      {"same handler twice, removed once, runs once", {&a, &a}, &a, {"A"}},
      {"A B A: the later A goes", {&a, &b, &a}, &a, {"A", "B"}},
      {"absent handler changes nothing", {&a}, &b, {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the bus between cases, as handlers left from one case would show up in the next
    // journal.
    bus->Release();
    for (Listener* l : c.registered) bus->Register("language_change", l->Handler());
    bus->UnRegister("language_change", c.removed->Handler());
    EXPECT_EQ(Push(), c.after);
  }
  bus->UnRegister("never_registered", a.Handler());
  EXPECT_FALSE(bus->IsKnown("never_registered"));
}

TEST_F(EventManagerTest, HandlersAreEqualByTargetAndMethod) {
  struct Case {
    const char* name;
    EventHandler left;
    EventHandler right;
    bool equal;
  };
  // A callable without target and method equals its own copies only. The last case wraps a second
  // lambda with the same empty body, and the two still differ.
  auto bare = EventHandler([](engine::Object*, const Event&) {});
  const std::vector<Case> cases = {
      {"made twice for the same target and method", a.Handler(),
       EventHandler::Of(&a, &Listener::OnEvent), true},
      {"same method, other target", a.Handler(), b.Handler(), false},
      {"same target, other method", a.Handler(), EventHandler::Of(&a, &Listener::OnOther), false},
      {"a copy of a bare callable", bare, bare, true},
      {"two bare callables", bare, EventHandler([](engine::Object*, const Event&) {}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

TEST_F(EventManagerTest, ChangesDuringAPushTakeEffectFromTheNextPush) {
  Listener late{"late", &journal};
  bool added = false;
  // This handler changes the list while the list is being run. The first push still calls B,
  // although it was removed a moment before, and does not yet call late; the second push gives
  // first, late.
  bus->Register("language_change", EventHandler([&](engine::Object*, const Event&) {
                  journal.push_back("first");
                  bus->UnRegister("language_change", b.Handler());
                  // The flag keeps the second push from registering late again.
                  if (!added) bus->Register("language_change", late.Handler());
                  added = true;
                }));
  bus->Register("language_change", b.Handler());
  EXPECT_EQ(Push(), (Calls{"first", "B"}));
  EXPECT_EQ(Push(), (Calls{"first", "late"}));
}

TEST_F(EventManagerTest, EveryHandlerGetsTheSameRecordWithSenderAndArguments) {
  bus->Register("language_change", a.Handler());
  bus->Register("language_change", b.Handler());
  engine::GameObject* sender = engine::GameObject::Create("Sender");
  std::string seenType;
  engine::Object* seenSender = nullptr;
  std::size_t argCount = 0;
  int firstArg = 0;
  // The values are copied out during the call and checked after the push, so the test does not
  // rely on the record outliving it.
  bus->Register("language_change", EventHandler([&](engine::Object* obj, const Event& event) {
                  seenType = event.type;
                  seenSender = event.obj;
                  EXPECT_EQ(obj, event.obj);
                  // Inside the lambda a failed ASSERT leaves only the lambda, which is enough to
                  // keep the lines below from reading absent arguments.
                  ASSERT_TRUE(event.eventArgs.args.has_value());
                  argCount = event.eventArgs.args->size();
                  // any_cast needs the exact stored type and throws otherwise, so the sender must
                  // pass an int here.
                  firstArg = std::any_cast<int>(event.eventArgs.args->front());
                }));
  bus->PushEvent("language_change", sender, std::vector<std::any>{7, std::string("x")});
  ASSERT_EQ(a.seen.size(), 1u);
  ASSERT_EQ(b.seen.size(), 1u);
  EXPECT_EQ(a.seen[0], b.seen[0]);
  EXPECT_EQ(seenType, "language_change");
  EXPECT_EQ(seenSender, sender);
  EXPECT_EQ(argCount, 2u);
  EXPECT_EQ(firstArg, 7);

  bool argsAbsent = false;
  bus->Release();
  bus->Register("HYKB_LogicFinish", EventHandler([&](engine::Object*, const Event& event) {
                  // Without arguments the optional itself is empty, not a vector of size zero, and
                  // the sender is null. Handlers must test has_value before reading.
                  argsAbsent = !event.eventArgs.args.has_value() && event.obj == nullptr;
                }));
  bus->PushEvent("HYKB_LogicFinish");
  EXPECT_TRUE(argsAbsent);
}

TEST_F(EventManagerTest, AfterReleaseNothingIsCalledUntilHandlersRegisterAgain) {
  bus->Register("language_change", a.Handler());
  bus->Release();
  EXPECT_EQ(Push(), Calls{});
  // Release forgets the names too, whereas unregistering the last handler keeps the name with an
  // empty list.
  EXPECT_FALSE(bus->IsKnown("language_change"));
  bus->Register("language_change", b.Handler());
  EXPECT_EQ(Push(), (Calls{"B"}));
}

TEST_F(EventManagerTest, HandlerOfADestroyedComponentIsSkipped) {
  engine::GameObject* holder = engine::GameObject::Create("Listener");
  auto* listener = holder->AddComponent<ListeningComponent>();
  bus->Register("language_change", EventHandler::Of(listener, &ListeningComponent::OnEvent));
  bus->Register("language_change", a.Handler());
  bus->PushEvent("language_change");
  EXPECT_EQ(listener->calls, 1);
  engine.scenes().Destroy(holder);
  // A frame runs after Destroy, before the next push. Nobody unregistered the handler, so the bus
  // itself must notice that the target is gone, skip it and carry on to A.
  engine.Step(1.f / 30);
  EXPECT_EQ(Push(), (Calls{"A"}));
}

TEST_F(EventManagerTest, IsRegisteredUnderItsQualifiedName) {
  // The registered name joins namespace and class with a dot, not with the C++ double colon, and
  // the holder object's name contains it as well.
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("QZEvent.EventManager");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->type, std::type_index(typeid(EventManager)));
  EXPECT_EQ(bus->gameObject()->name(), "Singleton of QZEvent.EventManager");
  EXPECT_NE(bus->gameObject()->scene(), engine.scenes().persistentScene())
      << "it does not survive scene loads";
  EXPECT_EQ(EventManager::IfCreated(), bus);
}

}  // namespace

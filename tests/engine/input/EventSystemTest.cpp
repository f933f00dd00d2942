/*
 * Drives touches and mouse input through the event system and compares what handlers hear with an
 * expected list. A test places objects on fake raycasters, injects input and steps the engine by a
 * frame; the event system then chooses targets from the hits and calls the Recorder components on
 * them. Recorders write to one shared journal, so the order between objects can be checked as
 * well. Take empties the journal, so each comparison covers what came since the last one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/IPointerEventFilter.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/input/InputSystem.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Records every pointer notification as "tag:Kind"; `refused` kinds are filtered out.
class Recorder : public Behaviour, public IPointerEventFilter {
 public:
  // Not owned, and used by Note without a null check, so it must be set before the first event
  // arrives. The fixture's Handler does this.
  Journal* journal = nullptr;
  std::string tag;
  // Empty by default, which accepts each kind of event.
  std::set<PointerEventType> refused;
  // A copy of the latest event, so ids, positions and deltas can still be read after the frame is
  // over.
  PointerEventData last;

  bool HandlesPointerEvents() const override { return true; }
  bool TakesPointerEvent(PointerEventType type) const override { return !refused.count(type); }
  void OnPointerEnter(PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("Exit", d); }
  void OnPointerDown(PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("Up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("BeginDrag", d); }
  void OnDrag(PointerEventData& d) override { Note("Drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("EndDrag", d); }
  void OnScroll(PointerEventData& d) override { Note("Scroll", d); }

 private:
  void Note(const char* kind, PointerEventData& d) {
    journal->push_back(tag + ":" + kind);
    last = d;
  }
};

// Hits axis-aligned screen rectangles, listed top-most first.
class FakeRaycaster : public IPointerRaycaster {
 public:
  struct Area {
    glm::vec2 min, max;
    Ref<GameObject> object;
  };
  FakeRaycaster(int priority, bool world) : priority_(priority), world_(world) {}
  int priority() const override { return priority_; }
  // Adds each area that contains the point, in list order, so the front of the list is the
  // top-most hit.
  void Raycast(glm::vec2 p, std::vector<RaycastResult>& out) override {
    for (auto& a : areas) {
      // Points on an edge count as inside.
      if (p.x < a.min.x || p.y < a.min.y || p.x > a.max.x || p.y > a.max.y) continue;
      RaycastResult r;
      r.gameObject = a.object;
      r.hasWorldPosition = world_;
      // World units are pixels divided by 100, so x = 180 gives 1.8.
      r.worldPosition = glm::vec3(p / 100.f, 0.f);
      out.push_back(r);
    }
  }
  std::vector<Area> areas;

 private:
  int priority_;
  bool world_;
};

// A square placed here covers 100 to 200 on both axes. The one at kB covers 300 to 400 in x, so
// the two do not touch.
constexpr glm::vec2 kA{150.f, 150.f};  // centre of A's area
constexpr glm::vec2 kB{350.f, 150.f};  // centre of B's area
constexpr glm::vec2 kNowhere{900.f, 900.f};

class EventSystemTest : public ::testing::Test {
 protected:
  // The UI caster has priority 100 and no world position; the world caster has priority 0 and
  // supplies one.
  EventSystemTest()
      : input(engine.Add<InputSystem>()),
        events(engine.Add<EventSystem>(input)),
        ui(100, false),
        world(0, true) {
    events.AddRaycaster(&ui);
    events.AddRaycaster(&world);
  }
  // The casters are declared after engine and so are destroyed before it. Removing them here keeps
  // the event system from holding pointers to dead objects.
  ~EventSystemTest() override {
    events.RemoveRaycaster(&ui);
    events.RemoveRaycaster(&world);
  }

  GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
  }
  // Sets the journal and tag right after adding the component, before a frame can deliver an event
  // to it.
  Recorder* Handler(GameObject* g, const std::string& tag) {
    auto* r = g->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = tag;
    return r;
  }
  // Puts `g` over the screen square of side 100 centred on `centre`.
  static void Place(FakeRaycaster& caster, GameObject* g, glm::vec2 centre) {
    // Inserts at the front, so the object placed last lies on top. Parents therefore have to be
    // placed before the children drawn over them.
    caster.areas.insert(caster.areas.begin(), {centre - 50.f, centre + 50.f, g});
  }
  void Frame() { engine.Step(1.f / 30); }
  // Both phases are injected before the step, so the whole tap falls within one frame.
  void Tap(int id, glm::vec2 at) {
    input.InjectPointer(id, TouchPhase::Began, at);
    input.InjectPointer(id, TouchPhase::Ended, at);
    Frame();
  }
  Journal Take() { return std::exchange(journal, {}); }

  // Declared before engine so that it outlives the recorders, which hold a pointer to it.
  Journal journal;
  Engine engine;
  InputSystem& input;
  EventSystem& events;
  FakeRaycaster ui;
  FakeRaycaster world;
};

// A finger has no hover, so Enter comes with the press and Exit follows once it has lifted.
TEST_F(EventSystemTest, TapDeliversEnterDownUpClickExitInOrder) {
  GameObject* a = Object("Button");
  Handler(a, "A");
  Place(ui, a, kA);
  Tap(0, kA);
  EXPECT_EQ(Take(), (Journal{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(EventSystemTest, HeldTouchAndTapOnAnotherElementAreIndependent) {
  GameObject* a = Object("A");
  GameObject* b = Object("B");
  Recorder* ra = Handler(a, "A");
  Recorder* rb = Handler(b, "B");
  Place(ui, a, kA);
  Place(ui, b, kB);

  input.InjectPointer(0, TouchPhase::Began, kA);
  Frame();
  EXPECT_EQ(Take(), (Journal{"A:Enter", "A:Down"}));

  // Finger 0 is still down on A. The tap by finger 1 must neither release A nor add events to it.
  Tap(1, kB);
  EXPECT_EQ(Take(), (Journal{"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}));
  EXPECT_EQ(rb->last.pointerId, 1);
  Frame();
  EXPECT_TRUE(Take().empty()) << "the held finger stays quiet while it does not move";

  input.InjectPointer(0, TouchPhase::Ended, kA);
  Frame();
  EXPECT_EQ(Take(), (Journal{"A:Up", "A:Click", "A:Exit"}));
  EXPECT_EQ(ra->last.pointerId, 0);
}

TEST_F(EventSystemTest, MouseHoverChangesSendExitThenEnter) {
  GameObject* a = Object("A");
  GameObject* label = Object("Label", a);  // no handler: part of A
  GameObject* b = Object("B");
  Handler(a, "A");
  Handler(b, "B");
  Place(ui, a, kA);
  Place(ui, label, kA + glm::vec2(0.f, 20.f));  // top-most over the upper part of A
  Place(ui, b, kB);

  struct Step {
    glm::vec2 to;
    Journal expected;
  };
  // The label covers y from 120 to 220. The first step is at y = 110, on A alone; the second is at
  // y = 190, where the label is top-most but bubbles to A, so no Exit or Enter is sent.
  const Step steps[] = {
      {kA - glm::vec2(0.f, 40.f), {"A:Enter"}},
      {kA + glm::vec2(0.f, 40.f), {}},  // onto A's own label: still inside A
      {kB, {"A:Exit", "B:Enter"}},
      {kB + glm::vec2(5.f, 0.f), {}},
      {kNowhere, {"B:Exit"}},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "to " << s.to.x << "," << s.to.y);
    input.InjectMouseMove(s.to);
    Frame();
    EXPECT_EQ(Take(), s.expected);
  }
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
  GameObject* a = Object("A");
  GameObject* icon = Object("Icon", a);
  GameObject* b = Object("B");
  Handler(a, "A");
  Handler(b, "B");
  Place(ui, a, kA);
  // The icon covers 130 to 230 on both axes, so it is the top-most hit at kA as well, and the
  // press reaches A by bubbling up from it.
  Place(ui, icon, kA + glm::vec2(30.f, 30.f));
  Place(ui, b, kB);

  struct Case {
    const char* name;
    glm::vec2 releaseAt;
    bool clicks;
  };
  const Case cases[] = {
      {"same object", kA, true},
      {"child of the pressed object", kA + glm::vec2(40.f, 40.f), true},
      {"other object", kB, false},
      {"nothing", kNowhere, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    input.InjectMouseButton(PointerButton::Left, true, kA);
    Frame();
    input.InjectMouseButton(PointerButton::Left, false, c.releaseAt);
    Frame();
    Journal j = Take();
    // The pressed object gets its Up wherever the button is released; only the Click depends on
    // the place.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:Up"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:Click"), c.clicks ? 1 : 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B:Down") + std::count(j.begin(), j.end(), "B:Click"),
              0);
    // Moves the mouse off and throws away the Exit, so the next case starts with nothing hovered.
    input.InjectMouseMove(kNowhere);
    Frame();
    Take();
  }
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsAfterUp) {
  GameObject* a = Object("A");
  Recorder* ra = Handler(a, "A");
  Place(ui, a, kA);
  glm::vec2 p = kA;
  input.InjectPointer(0, TouchPhase::Began, p);
  Frame();
  EXPECT_EQ(Take(), (Journal{"A:Enter", "A:Down"}));

  input.InjectPointer(0, TouchPhase::Moved, p + glm::vec2(10.f, 0.f));  // exactly the threshold
  Frame();
  EXPECT_TRUE(Take().empty());

  input.InjectPointer(0, TouchPhase::Moved, p + glm::vec2(11.f, 0.f));
  Frame();
  // The move to 11 passes the threshold of 10, and the first Drag comes in the same frame as
  // BeginDrag.
  EXPECT_EQ(Take(), (Journal{"A:BeginDrag", "A:Drag"}));
  EXPECT_TRUE(ra->last.dragging);
  EXPECT_EQ(ra->last.pressPosition, p);

  Frame();
  EXPECT_TRUE(Take().empty()) << "no drag while the finger rests";

  input.InjectPointer(0, TouchPhase::Moved, p + glm::vec2(20.f, 5.f));
  Frame();
  EXPECT_EQ(Take(), (Journal{"A:Drag"}));
  // Measured from the last position, not from the press: (20, 5) minus (11, 0) is (9, 5).
  EXPECT_EQ(ra->last.delta, glm::vec2(9.f, 5.f));

  input.InjectPointer(0, TouchPhase::Ended, p + glm::vec2(20.f, 5.f));
  Frame();
  // The finger lifts at (170, 155), still over A, so a Click is sent even though the pointer was
  // dragged.
  EXPECT_EQ(Take(), (Journal{"A:Up", "A:Click", "A:EndDrag", "A:Exit"}));
}

// The two refusals split one gesture, as with a button in a scrolling view: Button takes the press
// and View takes the drag. Neither refuses Enter, so both hear it, child first.
TEST_F(EventSystemTest, DragGoesToTheParentWhenThePressedChildRefusesDrags) {
  GameObject* view = Object("View");
  GameObject* button = Object("Button", view);
  Handler(view, "View")->refused = {PointerEventType::Down, PointerEventType::Up,
                                    PointerEventType::Click};
  Handler(button, "Button")->refused = {PointerEventType::BeginDrag, PointerEventType::Drag,
                                        PointerEventType::EndDrag};
  Place(ui, view, kA);
  Place(ui, button, kA);
  input.InjectMouseButton(PointerButton::Left, true, kA);
  Frame();
  // 30 pixels is past the drag threshold, and the point is still inside both squares.
  input.InjectMouseMove(kA + glm::vec2(0.f, 30.f));
  Frame();
  input.InjectMouseButton(PointerButton::Left, false, kA + glm::vec2(0.f, 30.f));
  Frame();
  // Button gets its Up between View's BeginDrag and Drag, and no Click follows. Where one object
  // takes both press and drag, the press lasts until release and can still click.
  EXPECT_EQ(Take(), (Journal{"Button:Enter", "View:Enter", "Button:Down", "View:BeginDrag",
                             "Button:Up", "View:Drag", "View:EndDrag"}));
}

TEST_F(EventSystemTest, UiUnderThePointerBlocksTheWorld) {
  GameObject* thing = Object("Thing");
  Recorder* rt = Handler(thing, "World");
  Place(world, thing, kA);
  GameObject* panel = Object("Panel");  // UI without handlers still blocks
  // The panel covers x from 60 to 160 and Thing covers 100 to 200. At x = 110 they overlap and the
  // UI hit wins; at x = 180 only Thing is there.
  Place(ui, panel, kA + glm::vec2(-40.f, 0.f));

  Tap(0, kA + glm::vec2(-40.f, 0.f));
  EXPECT_TRUE(Take().empty());
  // Asked after the finger has lifted and before the mouse has been moved over the panel.
  EXPECT_FALSE(events.IsPointerOverUI());

  input.InjectMouseMove(kA + glm::vec2(-40.f, 0.f));
  Frame();
  EXPECT_TRUE(events.IsPointerOverUI(PointerEventData::kMouseLeftId));

  Tap(0, kA + glm::vec2(30.f, 0.f));  // beside the panel: the world gets it
  EXPECT_EQ(Take(),
            (Journal{"World:Enter", "World:Down", "World:Up", "World:Click", "World:Exit"}));
  EXPECT_TRUE(rt->last.hasWorldPosition);
  EXPECT_FLOAT_EQ(rt->last.worldPosition.x, 1.8f);
}

TEST_F(EventSystemTest, DisabledComponentsReceiveNothingAndDoNotStopBubbling) {
  GameObject* parent = Object("Parent");
  GameObject* child = Object("Child", parent);
  Handler(parent, "Parent");
  Handler(child, "ChildOff")->set_enabled(false);
  Place(ui, child, kA);
  Tap(0, kA);
  EXPECT_EQ(Take(),
            (Journal{"Parent:Enter", "Parent:Down", "Parent:Up", "Parent:Click", "Parent:Exit"}));

  // Two handlers on one object, one switched off: only the other hears.
  Handler(child, "ChildOn");
  Tap(0, kA);
  // Down, Up and Click stop at the child now that one of its handlers is enabled. Enter and Exit
  // still go to the parent too, child first.
  EXPECT_EQ(Take(), (Journal{"ChildOn:Enter", "Parent:Enter", "ChildOn:Down", "ChildOn:Up",
                             "ChildOn:Click", "ChildOn:Exit", "Parent:Exit"}));

  // An inactive object is not hit at all.
  parent->SetActive(false);
  // The fake caster does not look at whether an object is active and still reports the child, so
  // the hit has to be dropped after the raycast.
  Tap(0, kA);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventSystemTest, PressBubblesToTheNearestParentWithAHandler) {
  GameObject* root = Object("Root");
  GameObject* mid = Object("Mid", root);
  GameObject* leaf = Object("Leaf", mid);
  Handler(root, "Root");
  Recorder* rm = Handler(mid, "Mid");
  Place(ui, leaf, kA);
  input.InjectMouseButton(PointerButton::Left, true, kA);
  Frame();
  Journal j = Take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "Mid:Down"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Root:Down"), 0);
  // pointerPress is the object that took the press, while rawPointerPress is the one the ray hit.
  EXPECT_EQ(rm->last.pointerPress.get(), mid);
  EXPECT_EQ(rm->last.rawPointerPress.get(), leaf);
}

TEST_F(EventSystemTest, ScrollGoesToTheHandlerUnderTheMouse) {
  GameObject* list = Object("List");
  Recorder* r = Handler(list, "List");
  Place(ui, Object("Row", list), kA);
  // Injected before the scroll in the same frame, so the mouse is already over Row. Row has no
  // handler, and the scroll bubbles up to List.
  input.InjectMouseMove(kA);
  input.InjectScroll({0.f, -2.f});
  Frame();
  EXPECT_EQ(Take(), (Journal{"List:Enter", "List:Scroll"}));
  EXPECT_EQ(r->last.scrollDelta, glm::vec2(0.f, -2.f));
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwoAndEachMouseButtonIsItsOwnPointer) {
  GameObject* a = Object("A");
  Recorder* r = Handler(a, "A");
  Place(ui, a, kA);
  // The two clicks fall in neighbouring frames, 1/30 s apart, close enough to be counted together.
  for (int i = 0; i < 2; ++i) {
    input.InjectMouseButton(PointerButton::Left, true, kA);
    input.InjectMouseButton(PointerButton::Left, false, kA);
    Frame();
  }
  EXPECT_EQ(r->last.clickCount, 2);
  for (int i = 0; i < 12; ++i) Frame();  // 0.4 s later
  input.InjectMouseButton(PointerButton::Left, true, kA);
  Frame();
  // 12 frames at 1/30 s make 0.4 s, too long for a third click in a row, so the count starts again
  // at 1. It is already set when the button goes down. The left button stays down for the last
  // check.
  EXPECT_EQ(r->last.clickCount, 1);
  Take();

  input.InjectMouseButton(PointerButton::Right, true, kA);
  input.InjectMouseButton(PointerButton::Right, false, kA);
  Frame();
  // No Enter is sent, because the mouse is already over A when the right button goes down.
  EXPECT_EQ(Take(), (Journal{"A:Down", "A:Up", "A:Click"}));
  EXPECT_EQ(r->last.pointerId, PointerEventData::kMouseRightId);
  EXPECT_EQ(r->last.button, PointerButton::Right);
  EXPECT_TRUE(events.pointer(PointerEventData::kMouseLeftId)->pressed) << "left is still held";
}

TEST_F(EventSystemTest, DestroyedPressTargetEndsThePressQuietly) {
  GameObject* a = Object("A");
  Handler(a, "A");
  Place(ui, a, kA);
  input.InjectPointer(0, TouchPhase::Began, kA);
  Frame();
  // Drops the Enter and Down, so the final check covers only what happens once A is being
  // destroyed.
  Take();
  engine.scenes().Destroy(a);
  Frame();
  // The finger lifts after its target is gone. The expected result is no Up, Click or Exit.
  input.InjectPointer(0, TouchPhase::Ended, kA);
  Frame();
  EXPECT_TRUE(Take().empty());
}

}  // namespace

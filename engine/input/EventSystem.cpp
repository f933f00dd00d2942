/*
 * Turns the touches and mouse state of InputSystem into pointer events on game objects. Process
 * handles touches first, then the mouse; each pointer is raycast to find what it hits, and the
 * result feeds hover, press, drag and release. What must last between frames sits in pointers_,
 * one record per pointer id: a finger's record is erased once the touch ends, while the mouse has
 * a record for each button. Handlers run in the middle of these steps, so objects are held through
 * Ref.
 */
#include "engine/input/EventSystem.h"

// Modelled on the usual UI event-system contract: the press target is the nearest
// down handler (or click handler) at or above the hit; the click needs the release
// over the same handler; a drag handler other than the press target cancels the
// press when the drag begins (a button inside a scroll view). Enter and exit go to
// every object between the hovered object and the common parent of old and new, so
// moving from a button onto its own label does not "leave" the button.
#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Touch.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A raycaster may report objects that are inactive or about to be destroyed; these are passed
// over. IsPointerOverUI asks again, since a stored hit can become unusable later.
bool IsUsable(const RaycastResult& r) {
  GameObject* g = r.gameObject.get();
  return g && g->activeInHierarchy() && !g->destroyRequested();
}

// Lists from upwards, deepest first, without stop; a null stop runs to the root. For a label in a
// button in a panel, stopping at the panel gives label, button.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, GameObject* stop) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* g = from; g && g != stop; g = g->parent()) chain.emplace_back(g);
  return chain;
}

// The result may be a or b itself: for a button and its own label it is the button. Null when
// either is null or they share no root.
GameObject* CommonParent(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(InputSystem& input) : input_(input) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().Find<EventSystem>() : nullptr;
}

// The time serves only to recognise repeated clicks in Press.
void EventSystem::BeginFrame(Engine& engine) { Process(engine.clock().unscaledTime()); }

void EventSystem::Shutdown(Engine&) {
  pointers_.clear();
  raycasters_.clear();
}

void EventSystem::Process(double now) {
  ProcessTouches(now);
  ProcessMouse(now);
}

// ---- raycasters -----------------------------------------------------------------------

void EventSystem::AddRaycaster(IPointerRaycaster* raycaster) {
  if (!raycaster) return;
  // A raycaster listed twice would be asked twice for every position.
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) != raycasters_.end()) return;
  raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster* raycaster) {
  std::erase(raycasters_, raycaster);
}

// Ownership goes to owned_, while raycasters_ keeps a plain pointer. RemoveRaycaster later takes
// it out of the search but does not free it.
IPointerRaycaster& EventSystem::AddOwnedRaycaster(std::unique_ptr<IPointerRaycaster> raycaster) {
  IPointerRaycaster& ref = *raycaster;
  owned_.push_back(std::move(raycaster));
  AddRaycaster(&ref);
  return ref;
}

EventSystem::Hit EventSystem::RaycastAt(glm::vec2 position) {
  std::vector<IPointerRaycaster*> ordered = raycasters_;
  // Highest priority first; the stable sort keeps registration order among equals. The first
  // usable result ends the search, so the order in which a raycaster lists its results decides
  // which object is on top.
  std::stable_sort(ordered.begin(), ordered.end(), [](IPointerRaycaster* a, IPointerRaycaster* b) {
    return a->priority() > b->priority();
  });
  std::vector<RaycastResult> results;
  for (IPointerRaycaster* r : ordered) {
    results.clear();
    r->Raycast(position, results);
    for (auto& result : results) {
      if (IsUsable(result)) return Hit{result, r->priority() >= IPointerRaycaster::kUiPriority};
    }
  }
  return Hit{};
}

RaycastResult EventSystem::RaycastTop(glm::vec2 screenPosition, int* priority) {
  Hit hit = RaycastAt(screenPosition);
  // Reports one of two levels, not the raycaster's own priority. A miss also gives kWorldPriority,
  // so test the result's object to tell it apart.
  if (priority)
    *priority = hit.ui ? IPointerRaycaster::kUiPriority : IPointerRaycaster::kWorldPriority;
  return hit.result;
}

// ---- pointer bookkeeping -----------------------------------------------------------------

EventSystem::PointerRecord& EventSystem::RecordFor(int pointerId, PointerButton button) {
  auto [it, fresh] = pointers_.try_emplace(pointerId);
  if (fresh) {
    it->second.data.pointerId = pointerId;
    it->second.data.button = button;
  }
  return it->second;
}

void EventSystem::SetCurrent(PointerRecord& record, const Hit& hit) {
  record.current = hit;
  record.data.pointerCurrentRaycast = hit.result.gameObject;
  record.data.hasWorldPosition = hit.result.hasWorldPosition;
  record.data.worldPosition = hit.result.worldPosition;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.current.ui && IsUsable(it->second.current.result);
}

bool EventSystem::IsPointerOverUI() const {
  for (auto& [id, record] : pointers_) {
    if (IsPointerOverUI(id)) return true;
  }
  return false;
}

// ---- touches ----------------------------------------------------------------------------

void EventSystem::ProcessTouches(double now) {
  ForgetLiftedTouches();
  for (const Touch& t : input_.touches()) ProcessTouch(t, now);
  // Runs after the touches are processed, so Up, Click and Exit still find their record. Negative
  // ids are skipped; a finger no longer in the list is erased too.
  std::erase_if(pointers_, [this](const auto& entry) {
    if (entry.first < 0) return false;
    for (const Touch& t : input_.touches()) {
      if (t.fingerId == entry.first)
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    return true;
  });
}

void EventSystem::ForgetLiftedTouches() {
  // A finger that vanished without an end event (input reset): close its hover.
  for (auto& [id, record] : pointers_) {
    if (id < 0) continue;
    bool present = std::any_of(input_.touches().begin(), input_.touches().end(),
                               [id = id](const Touch& t) { return t.fingerId == id; });
    if (!present) Hover(record.data, nullptr);
  }
}

void EventSystem::ProcessTouch(const Touch& touch, double now) {
  PointerRecord& record = RecordFor(touch.fingerId, PointerButton::Left);
  PointerEventData& data = record.data;
  // The press is handled where the finger landed, even if it has moved since. Landing at (100,
  // 100) and already at (130, 100), it presses at the first point, then gets a delta of (30, 0)
  // below and may begin a drag in the same frame.
  if (touch.beganThisFrame) {
    data.position = touch.pressPosition;
    data.delta = {0.f, 0.f};
    Hit pressHit = RaycastAt(data.position);
    SetCurrent(record, pressHit);
    Hover(data, pressHit.result.gameObject.get());
    Press(record, pressHit, data.position, now);
  }
  glm::vec2 previous = data.position;
  data.position = touch.position;
  data.delta = touch.position - previous;
  // A new touch that has not moved keeps the hit found for its press, which saves a second
  // raycast.
  if (!touch.beganThisFrame || data.delta != glm::vec2(0.f, 0.f)) {
    SetCurrent(record, RaycastAt(data.position));
    if (data.pressed) Hover(data, record.current.result.gameObject.get());
  }
  // Before the release, so that the last movement still counts as drag.
  Drag(record);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    Release(record, record.current);
    Hover(data, nullptr);
  }
}

// ---- mouse ------------------------------------------------------------------------------

void EventSystem::ProcessMouse(double now) {
  if (!input_.mousePresent()) return;
  PointerRecord& left = RecordFor(PointerEventData::kMouseLeftId, PointerButton::Left);
  left.data.position = input_.mousePosition();
  left.data.delta = input_.mouseDelta();
  SetCurrent(left, RaycastAt(left.data.position));
  // A copy taken before any handler runs: all buttons and the scroll work with this one hit. The
  // left reference is used again after the loop, so pointers_ must keep references valid while
  // RecordFor inserts.
  Hit hit = left.current;
  Hover(left.data, hit.result.gameObject.get());
  for (int i = 0; i < InputSystem::kMouseButtonCount; ++i) ProcessMouseButton(i, hit, now);

  left.data.scrollDelta = input_.mouseScrollDelta();
  if (left.data.scrollDelta != glm::vec2(0.f, 0.f)) {
    PointerEvents::ExecuteHierarchy(hit.result.gameObject.get(), PointerEventType::Scroll,
                                    left.data);
  }
}

void EventSystem::ProcessMouseButton(int index, const Hit& hit, double now) {
  // Each button has its own record, so their presses and drags do not mix. Ids count down from
  // kMouseLeftId; hover is tracked on the left one alone.
  int id = PointerEventData::kMouseLeftId - index;
  PointerRecord& record = RecordFor(id, static_cast<PointerButton>(index));
  if (index != 0) {
    record.data.position = input_.mousePosition();
    record.data.delta = input_.mouseDelta();
    SetCurrent(record, hit);
  }
  if (input_.GetMouseButtonDown(index)) {
    glm::vec2 at = input_.mousePressPosition(index);
    // The cursor may have moved on since the button went down, so the press is raycast at its own
    // position unless both are equal.
    Hit pressHit = at == record.data.position ? hit : RaycastAt(at);
    Press(record, pressHit, at, now);
  }
  Drag(record);
  if (input_.GetMouseButtonUp(index)) Release(record, hit);
}

// ---- press, drag, release, hover ----------------------------------------------------------

void EventSystem::Press(PointerRecord& record, const Hit& hit, glm::vec2 position, double now) {
  PointerEventData& data = record.data;
  GameObject* target = hit.result.gameObject.get();
  data.pressed = true;
  data.dragging = false;
  data.eligibleForClick = true;
  data.pressPosition = position;
  data.rawPointerPress = target;

  GameObject* pressTarget = PointerEvents::FindHandler(target, PointerEventType::Down);
  if (!pressTarget) pressTarget = PointerEvents::FindHandler(target, PointerEventType::Click);
  // Counts on only for the same target within kMultiClickSeconds of the previous press, so a third
  // quick press gives 3. Presses that find no handler start again at 1.
  bool again = pressTarget && pressTarget == record.lastPress.get() &&
               now - data.clickTime < kMultiClickSeconds;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = static_cast<float>(now);
  record.lastPress = pressTarget;
  data.pointerPress = pressTarget;
  data.pointerDrag = PointerEvents::FindHandler(target, PointerEventType::Drag);
  PointerEvents::Execute(pressTarget, PointerEventType::Down, data);
}

void EventSystem::Drag(PointerRecord& record) {
  PointerEventData& data = record.data;
  if (!data.pressed || !data.pointerDrag || data.delta == glm::vec2(0.f, 0.f)) return;
  // Measured from the press position, not per frame, so slow movement adds up. With a threshold of
  // 10, an offset of (6, 8) is exactly 10 and does not start a drag yet. Once begun, the drag goes
  // on even if the pointer returns.
  if (!data.dragging && glm::length(data.position - data.pressPosition) > dragThreshold_) {
    data.dragging = true;
    PointerEvents::Execute(data.pointerDrag.get(), PointerEventType::BeginDrag, data);
  }
  if (!data.dragging) return;
  // Happens once per drag, since pointerPress is reset here. If one object handles both press and
  // drag, the press survives and a release over it still clicks.
  if (data.pointerPress && data.pointerPress != data.pointerDrag) {
    // The drag belongs to another object (a scroll view around a button): the press ends.
    PointerEvents::Execute(data.pointerPress.get(), PointerEventType::Up, data);
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  PointerEvents::Execute(data.pointerDrag.get(), PointerEventType::Drag, data);
}

void EventSystem::Release(PointerRecord& record, const Hit& hit) {
  PointerEventData& data = record.data;
  if (!data.pressed) return;
  GameObject* press = data.pointerPress.get();
  PointerEvents::Execute(press, PointerEventType::Up, data);
  // Compares handlers, not the objects hit: pressing a button's label and releasing on its icon
  // still clicks the button.
  GameObject* clickHandler =
      PointerEvents::FindHandler(hit.result.gameObject.get(), PointerEventType::Click);
  if (press && press == clickHandler && data.eligibleForClick) {
    PointerEvents::Execute(press, PointerEventType::Click, data);
  }
  if (data.dragging)
    PointerEvents::Execute(data.pointerDrag.get(), PointerEventType::EndDrag, data);
  // Cleared after the events, so handlers of Up, Click and EndDrag can still read the press state.
  data.pressed = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerDrag.Reset();
}

void EventSystem::Hover(PointerEventData& data, GameObject* target) {
  GameObject* previous = data.pointerEnter.get();
  if (previous == target) return;
  GameObject* common = CommonParent(previous, target);
  // Both chains are fixed before the first event, as a handler may change the tree. From one
  // button to its neighbour in a panel, the first gets Exit, the second Enter and the panel
  // neither.
  auto leaving = ChainUpTo(previous, common);
  auto entering = ChainUpTo(target, common);
  for (auto& object : leaving) PointerEvents::Execute(object.get(), PointerEventType::Exit, data);
  // Set between the two loops: Exit handlers still see the old object in pointerEnter, Enter
  // handlers the new one.
  data.pointerEnter = target;
  for (auto& object : entering) PointerEvents::Execute(object.get(), PointerEventType::Enter, data);
}

}  // namespace engine

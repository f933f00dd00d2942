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

bool IsUsable(const RaycastResult& r) {
  GameObject* g = r.gameObject.get();
  return g && g->activeInHierarchy() && !g->destroyRequested();
}

std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, GameObject* stop) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* g = from; g && g != stop; g = g->parent()) chain.emplace_back(g);
  return chain;
}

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
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) != raycasters_.end()) return;
  raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster* raycaster) {
  std::erase(raycasters_, raycaster);
}

IPointerRaycaster& EventSystem::AddOwnedRaycaster(std::unique_ptr<IPointerRaycaster> raycaster) {
  IPointerRaycaster& ref = *raycaster;
  owned_.push_back(std::move(raycaster));
  AddRaycaster(&ref);
  return ref;
}

EventSystem::Hit EventSystem::RaycastAt(glm::vec2 position) {
  std::vector<IPointerRaycaster*> ordered = raycasters_;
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
  PointerEventData& d = record.data;
  if (touch.beganThisFrame) {
    d.position = touch.pressPosition;
    d.delta = {0.f, 0.f};
    Hit pressHit = RaycastAt(d.position);
    SetCurrent(record, pressHit);
    Hover(d, pressHit.result.gameObject.get());
    Press(record, pressHit, d.position, now);
  }
  glm::vec2 previous = d.position;
  d.position = touch.position;
  d.delta = touch.position - previous;
  if (!touch.beganThisFrame || d.delta != glm::vec2(0.f, 0.f)) {
    SetCurrent(record, RaycastAt(d.position));
    if (d.pressed) Hover(d, record.current.result.gameObject.get());
  }
  Drag(record);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    Release(record, record.current);
    Hover(d, nullptr);
  }
}

// ---- mouse ------------------------------------------------------------------------------

void EventSystem::ProcessMouse(double now) {
  if (!input_.mousePresent()) return;
  PointerRecord& left = RecordFor(PointerEventData::kMouseLeftId, PointerButton::Left);
  left.data.position = input_.mousePosition();
  left.data.delta = input_.mouseDelta();
  SetCurrent(left, RaycastAt(left.data.position));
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
  int id = PointerEventData::kMouseLeftId - index;
  PointerRecord& record = RecordFor(id, static_cast<PointerButton>(index));
  if (index != 0) {
    record.data.position = input_.mousePosition();
    record.data.delta = input_.mouseDelta();
    SetCurrent(record, hit);
  }
  if (input_.GetMouseButtonDown(index)) {
    glm::vec2 at = input_.mousePressPosition(index);
    Hit pressHit = at == record.data.position ? hit : RaycastAt(at);
    Press(record, pressHit, at, now);
  }
  Drag(record);
  if (input_.GetMouseButtonUp(index)) Release(record, hit);
}

// ---- press, drag, release, hover ----------------------------------------------------------

void EventSystem::Press(PointerRecord& record, const Hit& hit, glm::vec2 position, double now) {
  PointerEventData& d = record.data;
  GameObject* target = hit.result.gameObject.get();
  d.pressed = true;
  d.dragging = false;
  d.eligibleForClick = true;
  d.pressPosition = position;
  d.rawPointerPress = target;

  GameObject* pressTarget = PointerEvents::FindHandler(target, PointerEventType::Down);
  if (!pressTarget) pressTarget = PointerEvents::FindHandler(target, PointerEventType::Click);
  bool again = pressTarget && pressTarget == record.lastPress.get() &&
               now - d.clickTime < kMultiClickSeconds;
  d.clickCount = again ? d.clickCount + 1 : 1;
  d.clickTime = static_cast<float>(now);
  record.lastPress = pressTarget;
  d.pointerPress = pressTarget;
  d.pointerDrag = PointerEvents::FindHandler(target, PointerEventType::Drag);
  PointerEvents::Execute(pressTarget, PointerEventType::Down, d);
}

void EventSystem::Drag(PointerRecord& record) {
  PointerEventData& d = record.data;
  if (!d.pressed || !d.pointerDrag || d.delta == glm::vec2(0.f, 0.f)) return;
  if (!d.dragging && glm::length(d.position - d.pressPosition) > dragThreshold_) {
    d.dragging = true;
    PointerEvents::Execute(d.pointerDrag.get(), PointerEventType::BeginDrag, d);
  }
  if (!d.dragging) return;
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    // The drag belongs to another object (a scroll view around a button): the press ends.
    PointerEvents::Execute(d.pointerPress.get(), PointerEventType::Up, d);
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  PointerEvents::Execute(d.pointerDrag.get(), PointerEventType::Drag, d);
}

void EventSystem::Release(PointerRecord& record, const Hit& hit) {
  PointerEventData& d = record.data;
  if (!d.pressed) return;
  GameObject* press = d.pointerPress.get();
  PointerEvents::Execute(press, PointerEventType::Up, d);
  GameObject* clickHandler =
      PointerEvents::FindHandler(hit.result.gameObject.get(), PointerEventType::Click);
  if (press && press == clickHandler && d.eligibleForClick) {
    PointerEvents::Execute(press, PointerEventType::Click, d);
  }
  if (d.dragging) PointerEvents::Execute(d.pointerDrag.get(), PointerEventType::EndDrag, d);
  d.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
}

void EventSystem::Hover(PointerEventData& d, GameObject* target) {
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  GameObject* common = CommonParent(old, target);
  auto leaving = ChainUpTo(old, common);
  auto entering = ChainUpTo(target, common);
  for (auto& g : leaving) PointerEvents::Execute(g.get(), PointerEventType::Exit, d);
  d.pointerEnter = target;
  for (auto& g : entering) PointerEvents::Execute(g.get(), PointerEventType::Enter, d);
}

}  // namespace engine

#pragma once
// Turns this frame's pointers into pointer notifications (Component::OnPointer...),
// in BeginFrame right after the InputSystem. Add it after the InputSystem:
//   auto& input = engine.Add<InputSystem>();
//   auto& events = engine.Add<EventSystem>(input);
//   events.AddRaycaster(&uiRaycaster);   // remove it before it dies
//
// Each pointer (every touch; each mouse button, ids in PointerEventData) keeps its
// own state, so a held touch on one button and a tap on another both work. Per
// pointer and frame:
//   - the object under it is the first result of the raycasters (descending
//     priority, top-most first), so UI above the world blocks world objects;
//   - hover changes send OnPointerExit to the old object and its parents and
//     OnPointerEnter to the new one and its parents, up to their common parent
//     (the mouse hovers all the time; a touch only while down);
//   - a press sends OnPointerDown to the nearest handler at or above the hit;
//   - moving more than dragThreshold pixels from the press sends OnBeginDrag, then
//     OnDrag on each move, to the nearest drag handler at or above the pressed hit;
//   - the release sends OnPointerUp to the pressed object, OnPointerClick when the
//     release is over that same object, then OnEndDrag if dragging;
//   - the mouse wheel sends OnScroll to the nearest handler under the mouse.
// Handlers are the enabled components that HandlesPointerEvents() (PointerEvents).
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/IPointerRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/kernel/Subsystem.h"

namespace engine {

class InputSystem;
struct Touch;

class EventSystem : public Subsystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.f;  // pixels
  static constexpr float kMultiClickSeconds = 0.3f;     // unscaled seconds between presses

  explicit EventSystem(InputSystem& input);
  ~EventSystem() override;

  // The event system of the current engine, or null.
  static EventSystem* Find();

  void BeginFrame(Engine& engine) override;
  void Shutdown(Engine& engine) override;
  // One frame of pointer processing at `unscaledTime` seconds (BeginFrame's work).
  void Process(double unscaledTime);

  // Raycasters are not owned; a raycaster must be removed before it is destroyed.
  void AddRaycaster(IPointerRaycaster* raycaster);
  void RemoveRaycaster(IPointerRaycaster* raycaster);
  // An owned raycaster (e.g. the world's), kept until the event system ends.
  IPointerRaycaster& AddOwnedRaycaster(std::unique_ptr<IPointerRaycaster> raycaster);

  // The object under a screen point as the pointers see it (null: nothing).
  RaycastResult RaycastTop(glm::vec2 screenPosition, int* priority = nullptr);

  float dragThreshold() const { return dragThreshold_; }
  void set_dragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The state of a tracked pointer, or null (touches are dropped after release).
  const PointerEventData* pointer(int pointerId) const;
  // Whether a UI raycaster (priority >= kUiPriority) found something under the
  // pointer this frame; with no id, under any pointer.
  bool IsPointerOverUI(int pointerId) const;
  bool IsPointerOverUI() const;

 private:
  struct Hit {
    RaycastResult result;
    bool ui = false;
  };
  struct PointerRecord {
    PointerEventData data;
    Ref<GameObject> lastPress;  // for click counting
    Hit current;                // under the pointer this frame
  };

  PointerRecord& RecordFor(int pointerId, PointerButton button);
  Hit RaycastAt(glm::vec2 position);
  void SetCurrent(PointerRecord& record, const Hit& hit);

  void ProcessTouches(double now);
  void ProcessTouch(const Touch& touch, double now);
  void ProcessMouse(double now);
  void ProcessMouseButton(int index, const Hit& hit, double now);
  void ForgetLiftedTouches();

  void Press(PointerRecord& record, const Hit& hit, glm::vec2 position, double now);
  void Drag(PointerRecord& record);
  void Release(PointerRecord& record, const Hit& hit);
  void Hover(PointerEventData& data, GameObject* target);

  InputSystem& input_;
  std::vector<IPointerRaycaster*> raycasters_;
  std::vector<std::unique_ptr<IPointerRaycaster>> owned_;
  std::map<int, PointerRecord> pointers_;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine

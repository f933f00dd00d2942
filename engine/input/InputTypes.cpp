/*
 * Gives the type registry a string for each listed value of three input enums, so a value can be
 * looked up by name. Each string is paired by hand with its enumerator, so the two are
 * independent: renaming an enumerator in code leaves its registered string unchanged, and an
 * enumerator added to one of the enums has no name here until a pair is added.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/PointerButton.h"
#include "engine/input/PointerEventType.h"
#include "engine/input/TouchPhase.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Keeps no state of its own; all it does lands in the single registry that Instance() returns.
void RegisterInputTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.RegisterEnum<PointerButton>("PointerButton", {{"Left", PointerButton::Left},
                                                         {"Right", PointerButton::Right},
                                                         {"Middle", PointerButton::Middle}});
  registry.RegisterEnum<TouchPhase>("TouchPhase", {{"Began", TouchPhase::Began},
                                                   {"Moved", TouchPhase::Moved},
                                                   {"Stationary", TouchPhase::Stationary},
                                                   {"Ended", TouchPhase::Ended},
                                                   {"Canceled", TouchPhase::Canceled}});
  // Pairs go by enumerator, so their order here need not follow the enum's.
  registry.RegisterEnum<PointerEventType>("PointerEventType",
                                          {{"Enter", PointerEventType::Enter},
                                           {"Exit", PointerEventType::Exit},
                                           {"Down", PointerEventType::Down},
                                           {"Up", PointerEventType::Up},
                                           {"Click", PointerEventType::Click},
                                           {"BeginDrag", PointerEventType::BeginDrag},
                                           {"Drag", PointerEventType::Drag},
                                           {"EndDrag", PointerEventType::EndDrag},
                                           {"Scroll", PointerEventType::Scroll}});
}

}  // namespace engine

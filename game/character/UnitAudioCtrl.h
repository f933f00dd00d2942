#pragma once
// Keeps the unit's own sound object in step with the sound-effects switch: every
// `rate` seconds (in LateUpdate) the object is made active exactly when effects are on.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UnitAudioCtrl : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> unitAudioObj;  // the unit's sound source object
  float rate = 2.f;                              // seconds between refreshes
  float durTime = 0.f;                           // seconds since the last refresh

  // Refreshes the sound object now; nothing without one.
  void UpdateAudio();

  void LateUpdate() override;
};

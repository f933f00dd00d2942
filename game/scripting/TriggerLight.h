#pragma once
// A traffic light: after one frame the red lamp lights for redTime seconds, then the
// yellow one for yellowTime, then the green one for greenTime; then the trigger fires
// and the sequence ends. Lit lamps show their full colour, dim ones half of it.
// Initialisation (Start, or Init from a hook) starts a run; Init during a run starts
// a second one beside it. Runs stop when the object leaves the active hierarchy.
// Lamps that are not set are skipped.
#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Coroutine.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerLight : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr engine::Color kRedOn{1.f, 0.f, 0.f, 1.f};
  static constexpr engine::Color kRedDim{0.5f, 0.f, 0.f, 1.f};
  static constexpr engine::Color kYellowOn{1.f, 0.92156863f, 0.015686275f, 1.f};
  static constexpr engine::Color kYellowDim{0.5f, 0.5f, 0.f, 1.f};
  static constexpr engine::Color kGreenOn{0.f, 1.f, 0.f, 1.f};
  static constexpr engine::Color kGreenDim{0.f, 0.5f, 0.f, 1.f};

  float redTime = 0.f;     // seconds
  float yellowTime = 0.f;  // seconds
  float greenTime = 0.f;   // seconds
  engine::Ref<engine::SpriteRenderer> redSprite;
  engine::Ref<engine::SpriteRenderer> yellowSprite;
  engine::Ref<engine::SpriteRenderer> greenSprite;

  void InitTrigger() override;

 private:
  engine::Coroutine RunLights();
  static void Paint(const engine::Ref<engine::SpriteRenderer>& lamp, engine::Color color);
};

#pragma once
// A reusable ping-pong of targetObject's local position between starPos and endPos.
// The forward tween (starPos -> endPos over forwardTime) and the backward one (endPos
// -> starPos over backwardTime) are made on first use and kept for the component's
// whole life, restarted rather than remade.
//   Play / PlayForward: complete a playing backward move (it jumps to starPos), then
//     restart the forward move from starPos (the first call snaps the object there).
//   PlayBackward: the mirror image.
//   With haveCallBack, a finished forward move starts the backward one, and a
//   finished backward move plays forward again when loop is set. With the defaults
//   one Play goes there and back once; with loop it goes on until destroyed.
// In development mode (--dev) the P key going down plays (a testing key; P is also a
// jump key, so it does nothing otherwise).
// Without a target the operations warn and do nothing.
#include <glm/vec3.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventTweenPosition : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kTestKey = "P";

  engine::Ref<engine::GameObject> targetObject;
  engine::TweenHandle tweener1;  // forward, made on first use
  engine::TweenHandle tweener2;  // backward, made on first use
  glm::vec3 starPos{0.f};        // local position
  glm::vec3 endPos{0.f};         // local position
  float forwardTime = 0.f;       // seconds
  float backwardTime = 0.f;      // seconds
  engine::Ease forwardEase = engine::Ease::Linear;
  engine::Ease backwardEase = engine::Ease::Linear;
  bool loop = false;
  bool playOnStart = false;
  bool haveCallBack = true;

  void Play() { PlayForward(); }
  void PlayForward();
  void PlayBackward();
  // Put the target at the start of the move and make (and start) that move.
  void GetTweener1();
  void GetTweener2();
  void OnTweener1Complete();
  void OnTweener2Complete();

  void Start() override;
  void Update() override;

 private:
  engine::Transform* Target();
  engine::TweenHandle MakeMove(glm::vec3 from, glm::vec3 to, float seconds, engine::Ease ease,
                               bool forward);
  static bool Exists(const engine::TweenHandle& tween) { return tween.IsActive(); }
};

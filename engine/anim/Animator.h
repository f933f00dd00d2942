#pragma once
// Runs an AnimatorController on its object: parameters set by game code drive
// transitions between sprite-frame states, and the current frame goes to the
// SpriteRenderer (else the UI Image) on the same object.
//
// Timing: in LateUpdate (after every Update of the frame, so a parameter set in
// Update acts in the same frame) the state time advances by deltaTime * speed *
// state speed, then at most one transition is taken: any-state transitions first,
// then the current state's, each list in file order. A transition is taken when all
// its conditions hold and, with hasExitTime, its exit point has been reached: for a
// looping state and exitTime < 1 the exit point recurs every loop (it must be
// crossed this frame); otherwise it is reached once normalised time >= exitTime.
// Triggers the taken transition tests are reset. Entering a state restarts its
// clip at time 0. Parameters keep their values while the animator is disabled.
//
// Unknown parameter names and wrong kinds are logged as warnings and ignored.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class Animator : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::shared_ptr<AnimatorController> controller;
  float speed = 1.f;

  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Bools and triggers (whether set).
  bool GetBool(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;

  // Jumps to a state at time 0; unknown names are logged and ignored.
  void Play(const std::string& stateName);
  // "" without a controller.
  const std::string& currentStateName() const;
  // Time in the current state in clip lengths (1 = one run).
  float normalizedTime() const;
  int currentFrame() const;
  std::shared_ptr<Sprite> currentSprite() const;

  // Advances by `deltaTime` seconds (LateUpdate passes the frame's deltaTime).
  void Advance(float deltaTime);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Value {
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  bool Bind();
  int Lookup(const std::string& name, AnimatorParameterType wanted, const char* op) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  bool ExitReached(const AnimatorTransition& t, float before, float now) const;
  const AnimatorTransition* ChooseTransition(float before, float now) const;
  void Enter(int state);
  void PushSprite() const;

  const AnimatorController* bound_ = nullptr;
  std::vector<Value> values_;
  int state_ = -1;
  float stateTime_ = 0.f;  // seconds in the current state (already scaled by speed)
};

}  // namespace engine

/*
 * Plays sprite animations from a state machine held in a shared controller asset. Bind copies the
 * controller's default parameter values into this component, so several animators can use one
 * controller with separate values. Setters only store values; LateUpdate calls Advance, which
 * moves time on, takes at most one transition and hands the current frame to PushSprite. The state
 * index, its time and the values belong to the bound controller, so code that uses them must bind
 * first or test bound_.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

namespace engine {

namespace {
// A named constant because currentStateName returns a reference, which must not point to a
// temporary.
const std::string kNoState;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}
}  // namespace

// Cheap when nothing changed, so each setter can call it. Assigning another controller makes the
// next call start over: values return to the defaults and the default state is entered at time 0.
bool Animator::Bind() {
  if (!controller || controller->states.empty()) return false;
  if (bound_ == controller.get()) return true;
  bound_ = controller.get();
  values_.assign(controller->parameters.size(), Value{});
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = controller->parameters[i];
    values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
  }
  Enter(controller->defaultState);
  return true;
}

int Animator::Lookup(const std::string& name, AnimatorParameterType wanted, const char* op) const {
  const std::string where = gameObject() ? gameObject()->Path() : std::string("?");
  if (!controller) {
    Log::Warning("Animator on '{}': {}('{}') without a controller", where, op, name);
    return -1;
  }
  int index = controller->FindParameter(name);
  if (index < 0) {
    Log::Warning("Animator on '{}': {}: no parameter '{}'", where, op, name);
    return -1;
  }
  AnimatorParameterType type = controller->parameters[index].type;
  // A trigger may be read as a bool, which lets GetBool tell whether it is still pending.
  bool boolish = wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger;
  if (type != wanted && !boolish) {
    Log::Warning("Animator on '{}': {}: parameter '{}' is a {}", where, op, name, TypeName(type));
    return -1;
  }
  return index;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (!Bind()) return;
  int i = Lookup(name, AnimatorParameterType::Bool, "SetBool");
  // Lookup also accepts triggers for Bool, so the type is tested again: a trigger is changed only
  // through SetTrigger and ResetTrigger.
  if (i >= 0 && controller->parameters[i].type == AnimatorParameterType::Bool) values_[i].b = value;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (!Bind()) return;
  if (int i = Lookup(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[i].f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (!Bind()) return;
  if (int i = Lookup(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[i].i = value;
}

void Animator::SetTrigger(const std::string& name) {
  if (!Bind()) return;
  if (int i = Lookup(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
    values_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (!Bind()) return;
  if (int i = Lookup(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
    values_[i].b = false;
}

bool Animator::GetBool(const std::string& name) const {
  // A const getter cannot bind, so before the first bind it gives false, not the parameter's
  // default.
  if (!bound_) return false;
  int i = Lookup(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i].b;
}

float Animator::GetFloat(const std::string& name) const {
  if (!bound_) return 0.f;
  int i = Lookup(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i].f : 0.f;
}

int Animator::GetInteger(const std::string& name) const {
  if (!bound_) return 0;
  int i = Lookup(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[i].i : 0;
}

void Animator::Play(const std::string& stateName) {
  if (!Bind()) return;
  int s = controller->FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on '{}': Play: no state '{}'", gameObject()->Path(), stateName);
    return;
  }
  // Restarts the state even if it is already playing, and the sprite is pushed at once instead of
  // at the next LateUpdate.
  Enter(s);
  PushSprite();
}

const std::string& Animator::currentStateName() const {
  return (bound_ && state_ >= 0) ? bound_->states[state_].name : kNoState;
}

// Time is not wrapped when a state loops: 2.25 means two full rounds and a quarter of the third.
float Animator::normalizedTime() const {
  if (!bound_ || state_ < 0) return 0.f;
  return stateTime_ / bound_->states[state_].length();
}

int Animator::currentFrame() const {
  if (!bound_ || state_ < 0) return -1;
  const AnimatorState& s = bound_->states[state_];
  if (s.frames.empty()) return -1;
  const int count = static_cast<int>(s.frames.size());
  // The small addition makes up for rounding in the summed time: 2.99995 frames counts as frame 3
  // instead of showing frame 2 again.
  int index = static_cast<int>(std::floor(stateTime_ * s.frameRate + 1e-4f));
  if (index < 0) index = 0;
  // With 4 frames, index 5 becomes 1 in a looping state and stays on 3, the last frame, in any
  // other.
  return s.loop ? index % count : std::min(index, count - 1);
}

std::shared_ptr<Sprite> Animator::currentSprite() const {
  int f = currentFrame();
  return f < 0 ? nullptr : bound_->states[state_].frames[f];
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  // `c.parameter` is used unchecked, so the controller must hold valid parameter indexes.
  const Value& v = values_[c.parameter];
  const bool isInt = bound_->parameters[c.parameter].type == AnimatorParameterType::Int;
  const float number = isInt ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v.b;
    case AnimatorConditionMode::IfNot:
      return !v.b;
    case AnimatorConditionMode::Greater:
      return number > c.threshold;
    case AnimatorConditionMode::Less:
      return number < c.threshold;
    case AnimatorConditionMode::Equals:
      // Equality compares the integer value with the rounded threshold, so it has no meaning for a
      // Float parameter.
      return v.i == static_cast<int>(std::lround(c.threshold));
    case AnimatorConditionMode::NotEqual:
      return v.i != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

bool Animator::ExitReached(const AnimatorTransition& t, float before, float now) const {
  if (!t.hasExitTime) return true;
  // A looping state offers an exit point below 1 again in every round; otherwise the exit stays
  // open once its time has passed.
  const bool recurring = bound_->states[state_].loop && t.exitTime < 1.f;
  if (!recurring) return now >= t.exitTime;
  // The exit point exitTime + k (k = 0, 1, ...) crossed within (before, now].
  float k = std::floor(now - t.exitTime);
  // With exitTime 0.75, a step from 1.7 to 1.8 gives k = 1 and crosses 1.75. The step from 1.8 to
  // 1.9 gives the same k, but 1.75 is already behind, so the exit is closed until 2.75.
  return k >= 0.f && t.exitTime + k > before;
}

const AnimatorTransition* Animator::ChooseTransition(float before, float now) const {
  auto takes = [&](const AnimatorTransition& t) {
    if (!ExitReached(t, before, now)) return false;
    for (const AnimatorCondition& c : t.conditions) {
      if (!ConditionHolds(c)) return false;
    }
    return true;
  };
  // Transitions from any state are tried before those of the current state. Within each group the
  // first that holds wins, so the order in the controller is the priority.
  for (const AnimatorTransition& t : bound_->transitions) {
    if (t.from != AnimatorTransition::kAnyState) continue;
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (takes(t)) return &t;
  }
  for (const AnimatorTransition& t : bound_->transitions) {
    if (t.from == state_ && takes(t)) return &t;
  }
  return nullptr;
}

void Animator::Enter(int state) {
  state_ = state;
  stateTime_ = 0.f;
}

void Animator::Advance(float deltaTime) {
  if (!Bind()) return;
  const AnimatorState& s = bound_->states[state_];
  // Both times must be measured in the same state, before Enter resets the clock, because
  // ExitReached looks at the span between them.
  const float before = normalizedTime();
  stateTime_ += deltaTime * speed * s.speed;
  const float now = normalizedTime();
  if (const AnimatorTransition* t = ChooseTransition(before, now)) {
    for (const AnimatorCondition& c : t->conditions) {
      // Only the triggers named by the transition taken are used up; others stay set until a
      // transition uses them or ResetTrigger clears them.
      if (bound_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
        values_[c.parameter].b = false;
    }
    // The new state starts at 0, and time left over from this step is not carried into it.
    Enter(t->to);
  }
  PushSprite();
}

void Animator::PushSprite() const {
  std::shared_ptr<Sprite> sprite = currentSprite();
  // A state without frames leaves the last sprite showing.
  if (!sprite) return;
  if (auto* sr = GetComponent<SpriteRenderer>()) {
    sr->sprite = sprite;
  } else if (auto* image = GetComponent<Image>()) {
    image->sprite = sprite;
  }
}

void Animator::OnEnable() {
  // Shows a frame without waiting for LateUpdate. With the same controller still bound, a
  // component enabled again goes on from where it stopped.
  if (Bind()) PushSprite();
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

void Animator::RegisterType(TypeRegistry& registry) {
  registry.Register<Animator, Behaviour>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Play", &Animator::Play);
}

}  // namespace engine

#pragma once
// The state machine an Animator runs: parameters, states and transitions, loaded
// from a data file under assets/Anim/ (format in AnimatorControllerLoader.cpp).
// Immutable once loaded; shared by every Animator that uses it.
#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/assets/Asset.h"

namespace engine {

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // in file order: checked in this order
  int defaultState = 0;

  // Index, or -1 when absent.
  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;
};

}  // namespace engine

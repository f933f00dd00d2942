#pragma once
// A parameter declared by a controller, with its starting value.
#include <string>

#include "engine/anim/AnimatorEnums.h"

namespace engine {

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace engine

#pragma once
// Hides its own object before the first frame; templates carry it on objects they
// show later (NewBehaviourScript.SetActive or a trigger's hook).
#include "engine/object/Behaviour.h"

class StartHide : public engine::Behaviour {
 public:
  void Start() override;
};

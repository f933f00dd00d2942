#pragma once
// Shows or hides one object from a hook; silently nothing when obj is not set.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class NewBehaviourScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> obj;

  void SetActive(bool isActive);
};

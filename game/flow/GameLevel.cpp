#include "game/flow/GameLevel.h"

glm::vec3 GameLevel::GetStartPos() const {
  engine::Transform* start = posTsf.get();
  return start ? start->position() : glm::vec3(0.f);
}

glm::vec3 GameLevel::GetTargetPos() const {
  engine::Transform* target = posTarget.get();
  return target ? target->position() : glm::vec3(0.f);
}

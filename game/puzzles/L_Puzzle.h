#pragma once
// Four tiles turned by quarter turns clockwise (AddRotate(num), num 1..4). Solved when
// every tile's count of turns, modulo 4, equals its target (2, 2, 3, 2, appended at
// Start to the lists the template leaves empty); then rightEvent fires once and later
// turns do nothing.
#include <cstdint>
#include <vector>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class L_Puzzle : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::vector<engine::Ref<engine::Transform>> tsfList;  // the four tiles
  std::vector<std::int32_t> indexList;
  std::vector<std::int32_t> targetIndexList;
  bool isRight = false;
  engine::VoidEvent rightEvent;

  void Start() override;
  void AddRotate(int num);

 private:
  void Judge();
};

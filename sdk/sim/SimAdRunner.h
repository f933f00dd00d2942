#pragma once
// Gives the desktop ad network its game frames: a hidden component on a persistent
// object ("SimAdNetwork") whose Update advances frame-counted loads. The network
// creates it on first need.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class SimAdRunner : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Update() override;
};

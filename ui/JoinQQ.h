#pragma once
// A button that opens the studio's player group (Util::JionQQ). It hides itself when
// the group's address ("qqGroup") is empty, so it never sits there doing nothing.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Button;
}  // namespace engine

class JoinQQ : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Button> btn;

  void Start() override;
};

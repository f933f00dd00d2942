#pragma once
// Puts the text of `key` into the UI Text on the same object, once, before the first
// frame; does nothing when the object has no Text. A later language change reaches
// it only when it is made anew.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Text.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LocalizationText : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override;

  std::string key;
  engine::Ref<engine::Text> text;
};

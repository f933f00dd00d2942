#pragma once
// Puts the text of `key` into the TextMesh on the same object, once, before the first
// frame. A later language change reaches it only when it is made anew.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LocalizationMeshText : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override;

  std::string key;
  engine::Ref<engine::TextMesh> textMesh;
};

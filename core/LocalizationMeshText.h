#pragma once
// Puts the text of `key` into the TextMesh on the same object: before the first
// frame, whenever it is enabled again, and on every "language_change" while enabled.
#include <string>

#include "core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class Object;
class TypeRegistry;
}  // namespace engine

class LocalizationMeshText : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string key;
  engine::Ref<engine::TextMesh> textMesh;

 private:
  void OnLanguageChange(engine::Object* sender, const QZEvent::Event& event);
  bool started_ = false;
};

#pragma once
// Puts the text of `key` into the UI Text on the same object: before the first frame,
// whenever it is enabled again, and on every "language_change" while enabled, so a
// language switch reaches the texts already on screen. Does nothing when the object
// has no Text.
#include <string>

#include "core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Text.h"

namespace engine {
class Object;
class TypeRegistry;
}  // namespace engine

class LocalizationText : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string key;
  engine::Ref<engine::Text> text;

 private:
  void OnLanguageChange(engine::Object* sender, const QZEvent::Event& event);
  bool started_ = false;
};

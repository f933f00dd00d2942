#pragma once
// On a level object: while it is enabled, the play screen's "Level N" caption takes
// `color`, for a scene too dark (or too busy) for the caption's usual ink. When it stops
// being enabled (switched off by the level, or the level released) the caption gets
// back the colour it had before, unless something else recoloured it meanwhile.
#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
class TypeRegistry;
}  // namespace engine

class CaptionColor : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Color color = engine::Color::White();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Text* Caption();
  engine::Ref<engine::Text> caption_;
  engine::Color before_ = engine::Color::White();
};

#pragma once
// Remembers a UI element's own colour while Util::SetGrey shows it grey, so that
// switching the grey look off gives the element its colour back. Added to the
// element's object by SetGrey; nothing else needs to create it.
#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Graphic.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UIGreyLook : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Colour of the element before it turned grey.
  engine::Color originalColor = engine::Color::White();
  bool isGrey = false;

  // The grey of a colour: its luminance in r, g and b, the alpha kept.
  static engine::Color GreyOf(const engine::Color& c);

  // Shows `graphic` grey (remembering its colour) or restores it.
  static void Apply(engine::Graphic& graphic, bool grey);
};

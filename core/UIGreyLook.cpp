/*
 * Switches a graphic between its own colour and a grey of equal luminance, keeping the original in
 * a component on the same object.
 */
#include "core/UIGreyLook.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

engine::Color UIGreyLook::GreyOf(const engine::Color& c) {
  // The weights add up to 1, so white stays white; pure red becomes 0.299.
  const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {luminance, luminance, luminance, c.a};
}

void UIGreyLook::Apply(engine::Graphic& graphic, bool grey) {
  engine::GameObject* go = graphic.gameObject();
  UIGreyLook* look = go->GetComponent<UIGreyLook>();
  if (grey) {
    if (!look) look = go->AddComponent<UIGreyLook>();
    // Saved only on the first switch; a repeated call would otherwise store the grey as the
    // original.
    if (!look->isGrey) look->originalColor = graphic.color;
    look->isGrey = true;
    graphic.color = GreyOf(look->originalColor);
  } else if (look && look->isGrey) {
    graphic.color = look->originalColor;
    look->isGrey = false;
  }
}

void UIGreyLook::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UIGreyLook, engine::Behaviour>("UIGreyLook")
      .Field("originalColor", &UIGreyLook::originalColor)
      .Field("isGrey", &UIGreyLook::isGrey);
}

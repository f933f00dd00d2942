/*
 * Recolours the play screen's level caption for as long as the component is enabled. OnEnable
 * looks the caption up and keeps it with its old colour; OnDisable works from that kept reference
 * alone, so it needs neither the controller nor the screen.
 */
#include "game/flow/CaptionColor.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Text.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/PlayPanel.h"

void CaptionColor::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<CaptionColor, engine::Behaviour>("CaptionColor")
      .Field("color", &CaptionColor::color);
}

engine::Text* CaptionColor::Caption() {
  GameCtrl* ctrl = GameCtrl::Instance();
  PlayPanel* play = ctrl ? ctrl->playPanel.get() : nullptr;
  return play ? play->levelText.get() : nullptr;
}

void CaptionColor::OnEnable() {
  engine::Text* text = Caption();
  if (!text) {
    engine::Log::Warning("CaptionColor on '{}': the play screen has no caption; colour not changed",
                         gameObject()->Path());
    return;
  }
  caption_.Reset(text);
  before_ = text->color;
  text->set_color(color);
}

void CaptionColor::OnDisable() {
  engine::Text* text = caption_.get();
  caption_ = nullptr;
  // A caption that no longer shows `color` belongs to someone else now.
  if (text && text->color == color) text->set_color(before_);
}

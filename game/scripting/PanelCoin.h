#pragma once
// A coin hidden on a screen instead of in the level. While this trigger is enabled and
// its coin not taken, a copy of `coinTemplate` (a UI template with a Button on its
// root; "UI/PanelCoin" when unset) sits in the frame of `screen` (the pause screen or
// the tip screen) at `anchoredPosition`, so it shows whenever that screen does. A tap
// plays Coin, removes the coin and fires the trigger (conditions and limit apply);
// `collected` stays true for the level's life. Disabling or destroying the trigger —
// the level being released — takes the coin off the screen again. Without the
// controller's screen at enabling: a warning, and no coin until the next enabling.
#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Template.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/scripting/EPanelScreen.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class Transform;
class TypeRegistry;
}  // namespace engine

class PanelCoin : public TriggerBase {
 public:
  static constexpr const char* kDefaultTemplate = "UI/PanelCoin";

  EPanelScreen screen = EPanelScreen::PausePanel;
  std::shared_ptr<engine::Template> coinTemplate;
  glm::vec2 anchoredPosition{0.f, 0.f};
  bool collected = false;

  static void RegisterType(engine::TypeRegistry& registry);

  void OnEnable() override;
  void OnDisable() override;
  // The tap on the coin (also callable from data).
  void Collect();
  // The coin on the screen now; null while none is shown.
  engine::GameObject* coinObject() const { return coin_.get(); }

 private:
  engine::Transform* ScreenFrame() const;
  void RemoveCoin();
  engine::Ref<engine::GameObject> coin_;
};

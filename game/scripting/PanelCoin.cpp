/*
 * Places a tappable coin on a UI screen and turns a tap into a trigger firing. OnEnable finds the
 * screen's frame, instantiates the template there and connects its button to Collect. Collect
 * marks the coin taken, removes it and calls OnTrigger, while OnDisable only removes it. coin_
 * holds the one shown now, and collected stops a taken coin from being shown again.
 */
#include "game/scripting/PanelCoin.h"

#include "core/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/PausePanel.h"
#include "game/screens/TipPanel.h"

void PanelCoin::RegisterType(engine::TypeRegistry& registry) {
  registry.RegisterEnum<EPanelScreen>("EPanelScreen", {{"PausePanel", EPanelScreen::PausePanel},
                                                       {"TipPanel", EPanelScreen::TipPanel}});
  registry.Register<PanelCoin, TriggerBase>("PanelCoin")
      .Field("screen", &PanelCoin::screen)
      .Field("coinTemplate", &PanelCoin::coinTemplate)
      .Field("anchoredPosition", &PanelCoin::anchoredPosition)
      .Field("collected", &PanelCoin::collected)
      .Method("Collect", &PanelCoin::Collect);
}

engine::Transform* PanelCoin::ScreenFrame() const {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return nullptr;
  BasePanelUI* panel = nullptr;
  if (screen == EPanelScreen::PausePanel) panel = ctrl->pausePanel.get();
  if (screen == EPanelScreen::TipPanel) panel = ctrl->tipPanel.get();
  // A screen value other than these two leaves panel null, which ends like a missing screen.
  engine::Transform* root = panel ? panel->rootRect.get() : nullptr;
  if (!root) return nullptr;
  engine::Transform* frame = root->Find("Frame");
  // A screen without a child named "Frame" gets the coin directly under its root.
  return frame ? frame : root;
}

void PanelCoin::OnEnable() {
  // The check of coin_ keeps a repeated enabling from adding a second coin.
  if (collected || coin_) return;
  engine::Transform* frame = ScreenFrame();
  if (!frame) {
    engine::Log::Warning("PanelCoin on '{}': the screen is missing; no coin shown",
                         gameObject()->Path());
    return;
  }
  // The loaded default stays in coinTemplate, so later enablings do not load it again.
  if (!coinTemplate) coinTemplate = engine::Resources::Load<engine::Template>(kDefaultTemplate);
  if (!coinTemplate) {
    engine::Log::Error("PanelCoin on '{}': coin template '{}' could not be loaded",
                       gameObject()->Path(), kDefaultTemplate);
    return;
  }
  engine::GameObject* made = coinTemplate->Instantiate(frame);
  if (!made) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform()))
    rect->SetAnchoredPosition(anchoredPosition);
  made->SetActive(true);
  // The coin is stored before the button check, so even one without a Button, which cannot be
  // tapped, is removed on disabling.
  coin_.Reset(made);
  engine::Button* button = made->GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("PanelCoin on '{}': the coin template has no Button on its root",
                       gameObject()->Path());
    return;
  }
  // The listener captures this, so the coin must not stay tappable after the component is gone;
  // OnDisable takes it away.
  button->onClick.AddListener([this] { Collect(); });
}

void PanelCoin::OnDisable() { RemoveCoin(); }

void PanelCoin::RemoveCoin() {
  engine::GameObject* coin = coin_.get();
  coin_ = nullptr;
  if (!coin) return;
  // Hiding comes first and does not depend on a current scene, which Destroy needs.
  coin->SetActive(false);
  if (engine::SceneManager::HasCurrent()) engine::SceneManager::Current().Destroy(coin);
}

void PanelCoin::Collect() {
  if (collected) return;
  // Set before the other steps, so a second call, or an enabling caused by OnTrigger, finds the
  // coin already taken.
  collected = true;
  RemoveCoin();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio("Coin", false, 1.f);
  OnTrigger();
}

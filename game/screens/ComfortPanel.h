#pragma once
// The comfort settings, opened from the info screen. Each row is a button showing
// its setting; pressing it steps to the next value, which is stored and applies at
// once: music and effect volumes (100, 75, 50, 25, 0 %), calmer shaking, button size
// (small, normal, large), button opacity (100, 75, 50 %), the left-handed layout.
// A key row waits for the next key and makes it the action's main key, or for a pad
// control and makes it the action's pad control; a key the menus need or another
// action uses is refused with a tip. Escape, the pad's B and ten seconds without a
// press keep the old binding.
#include <optional>
#include <string>

#include "core/ComfortAction.h"
#include "core/ComfortSettings.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
class Button;
class Text;
}  // namespace engine

class ComfortPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kVolumeStep = ComfortSettings::kVolumeStepPercent;
  static constexpr double kCaptureSeconds = 10.0;  // a key row gives up waiting after this

  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::Button> effectsBtn;
  engine::Ref<engine::Button> shakeBtn;
  engine::Ref<engine::Button> sizeBtn;
  engine::Ref<engine::Button> opacityBtn;
  engine::Ref<engine::Button> handBtn;
  engine::Ref<engine::Button> keyLeftBtn;
  engine::Ref<engine::Button> keyRightBtn;
  engine::Ref<engine::Button> keyJumpBtn;
  engine::Ref<engine::Button> keyShakeBtn;
  engine::Ref<engine::Text> titleText;

  using BasePanelUI::Show;
  void BtnEvent() override;
  void Show() override;
  void Hide() override;
  void Update() override;

  void StepMusic();
  void StepEffects();
  void ToggleShake();
  void StepSize();
  void StepOpacity();
  void ToggleHand();
  // Waits for the next key for `action` (from the next frame on).
  void StartKeyCapture(ComfortAction action);
  // The key or pad control pressed while waiting; false when it was refused (the old
  // binding stays).
  bool OfferKey(const std::string& key);
  bool capturing() const { return capture_.has_value(); }
  // Every row's text from the stored settings.
  void RefreshTexts();

 private:
  void SetRowText(engine::Ref<engine::Button>& row, const std::string& text);
  std::string KeyRowText(ComfortAction action) const;
  // A gamepad is connected: the key rows show and take pad controls too.
  static bool PadInUse();
  void EndCapture();

  std::optional<ComfortAction> capture_;
  std::uint64_t captureFrom_ = 0;
  double captureStart_ = 0.0;  // unscaled seconds
  bool padShown_ = false;      // the rows show the pad's controls
};

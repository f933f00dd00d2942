/*
 * Turns clicks on the settings rows into changes of SoundManager or ComfortSettings, then rewrites
 * the captions from those two, so the panel keeps no copy of the values. The key rows start a
 * capture instead: capture_ holds the action that waits for a key, Update polls for a fresh press,
 * and OfferKey binds it or shows why not. A key, a cancel, the timeout and Hide all finish in
 * EndCapture, which gives focus navigation back.
 */
#include "game/screens/ComfortPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/ComfortSettings.h"
#include "core/Localization.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/KeyCaption.h"
#include "ui/Dialogs.h"
#include "ui/FocusNavigator.h"

namespace {

std::string Localized(const std::string& key) { return Localization::Text(key, key); }

// A localised text with {0} filled in; the text as it is if it is malformed.
std::string LocalizedWith(const std::string& key, const std::string& value) {
  const std::string pattern = Localized(key);
  // The pattern is known only at run time, so a bad one throws here instead of failing the build.
  try {
    return fmt::format(fmt::runtime(pattern), value);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

// Rounds instead of truncating, so a factor a little under its step, such as 0.7499, still reads
// as 75.
int Percent(float factor) { return static_cast<int>(std::lround(factor * 100.f)); }

// 100 -> 75 -> ... -> 0 -> 100.
float NextVolume(float factor) {
  // Works on the rounded percent, also for values off the grid: 0.6 steps to 0.35, while 0.2 would
  // give -5 and wraps to 1.
  const int next = Percent(factor) - ComfortPanel::kVolumeStep;
  return next < 0 ? 1.f : static_cast<float>(next) / 100.f;
}

const char* ActionKey(ComfortAction action) {
  switch (action) {
    case ComfortAction::Left:
      return "comfort_key_left";
    case ComfortAction::Right:
      return "comfort_key_right";
    case ComfortAction::Jump:
      return "comfort_key_jump";
    case ComfortAction::Shake:
      return "comfort_key_shake";
  }
  // Takes a value outside the cases above, so that callers still get a usable key.
  return "comfort_key_jump";
}

void WireKey(engine::Ref<engine::Button>& button, engine::Ref<ComfortPanel> self,
             ComfortAction action) {
  // An unset button is skipped. The listener keeps a Ref and looks the panel up at the click, so a
  // click after the panel is gone does nothing.
  if (engine::Button* b = button.get()) {
    b->onClick.AddListener([self, action] {
      if (ComfortPanel* panel = self.get()) panel->StartKeyCapture(action);
    });
  }
}

}  // namespace

void ComfortPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  engine::Ref<ComfortPanel> self(this);
  Bind(musicBtn, &ComfortPanel::StepMusic);
  Bind(effectsBtn, &ComfortPanel::StepEffects);
  Bind(shakeBtn, &ComfortPanel::ToggleShake);
  Bind(sizeBtn, &ComfortPanel::StepSize);
  Bind(opacityBtn, &ComfortPanel::StepOpacity);
  Bind(handBtn, &ComfortPanel::ToggleHand);
  WireKey(keyLeftBtn, self, ComfortAction::Left);
  WireKey(keyRightBtn, self, ComfortAction::Right);
  WireKey(keyJumpBtn, self, ComfortAction::Jump);
  WireKey(keyShakeBtn, self, ComfortAction::Shake);
}

void ComfortPanel::Show() {
  // Done before the panel appears, so settings changed while it was hidden are already in the
  // captions.
  RefreshTexts();
  BasePanelUI::Show();
}

void ComfortPanel::Hide() {
  // Hiding in the middle of a capture must end it, as the navigator was suspended for it.
  EndCapture();
  BasePanelUI::Hide();
}

void ComfortPanel::StepMusic() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  sound->SetMusicVolume(NextVolume(sound->musicVolume));
  sound->SaveVolume();
  RefreshTexts();
}

void ComfortPanel::StepEffects() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  sound->audioVolume = NextVolume(sound->audioVolume);
  sound->SaveVolume();
  sound->PlayAudio("button", false, 1.f);  // heard at the new volume
  RefreshTexts();
}

void ComfortPanel::ToggleShake() {
  ComfortSettings::SetReducedShake(!ComfortSettings::reducedShake());
  RefreshTexts();
}

void ComfortPanel::StepSize() {
  // Cycles 0, 1, 2 and back to 0.
  ComfortSettings::SetButtonSize((ComfortSettings::buttonSize() + 1) % 3);
  RefreshTexts();
}

void ComfortPanel::StepOpacity() {
  const int next = ComfortSettings::buttonOpacity() - ComfortSettings::kOpacityStepPercent;
  // The least offered opacity can still be chosen; only a step below it wraps to 100.
  ComfortSettings::SetButtonOpacity(next < ComfortSettings::kMinOfferedOpacity ? 100 : next);
  RefreshTexts();
}

void ComfortPanel::ToggleHand() {
  ComfortSettings::SetLeftHanded(!ComfortSettings::leftHanded());
  RefreshTexts();
}

void ComfortPanel::StartKeyCapture(ComfortAction action) {
  // A capture already in progress is replaced: the new action takes over and the wait starts
  // again.
  capture_ = action;
  captureFrom_ = engine::Time::frameCount() + 1;  // not the key that pressed this row
  // Unscaled time lets the wait run out even while game time is paused.
  captureStart_ = engine::Time::unscaledTime();
  if (FocusNavigator* nav = FocusNavigator::Instance()) nav->SetSuspended(true);
  RefreshTexts();
}

void ComfortPanel::Update() {
  // Stands before the capture test because the captions depend on the pad whether or not a key is
  // awaited.
  if (IsShow() && PadInUse() != padShown_) RefreshTexts();  // a pad plugged in or pulled out
  if (!capture_ || engine::Time::frameCount() < captureFrom_) return;
  // Tested before the keys, so a press in the frame where the time runs out is not taken.
  if (engine::Time::unscaledTime() - captureStart_ >= kCaptureSeconds) return EndCapture();
  // At most one press is used per frame. When several go down together, the first in list order
  // wins, and keys come before pad controls. Escape and PadB cancel, so neither can be bound from
  // here.
  for (const std::string& name : engine::KeyNames::AllNames()) {
    if (!engine::Input::GetKeyDown(name)) continue;
    if (name == "Escape") return EndCapture();
    OfferKey(name);
    return;
  }
  for (const std::string& name : engine::PadNames::AllNames()) {
    if (!engine::Input::GetKeyDown(name)) continue;
    if (name == "PadB") return EndCapture();
    OfferKey(name);
    return;
  }
}

// Takes one key for the waiting action and returns whether it was bound. A refused key ends the
// capture as well, so the player has to click the row again to try another.
bool ComfortPanel::OfferKey(const std::string& key) {
  if (!capture_) return false;
  std::string reason;
  // A pad control binds the pad's control of the action, a key its main key.
  const bool bound = engine::PadNames::IsKnown(key)
                         ? ComfortSettings::TryBindPad(*capture_, key, reason)
                         : ComfortSettings::TryBind(*capture_, key, reason);
  if (!bound) {
    // These strings must match the reasons that ComfortSettings writes; any other reason is shown
    // as a key already taken.
    const std::string tip = reason == "menus"         ? Localized("comfort_key_reserved")
                            : reason == "unknown key" ? Localized("comfort_key_reserved")
                                                      : Localized("comfort_key_taken");
    Dialogs::Get().ShowFlyTip(tip, 2.f);
  }
  EndCapture();
  return bound;
}

void ComfortPanel::EndCapture() {
  // Remembered before the reset, because Hide also comes here with no capture pending; the
  // navigator is then left alone. The reset must precede RefreshTexts, or the row would keep its
  // waiting caption.
  const bool was = capture_.has_value();
  capture_.reset();
  if (was) {
    if (FocusNavigator* nav = FocusNavigator::Instance()) nav->SetSuspended(false);
  }
  RefreshTexts();
}

bool ComfortPanel::PadInUse() {
  engine::InputSystem* input = engine::InputSystem::Find();
  return input && input->padCount() > 0;
}

std::string ComfortPanel::KeyRowText(ComfortAction action) const {
  const bool pad = PadInUse();
  // An empty capture_ equals no action, so only the waiting row gets this text.
  if (capture_ == action) return Localized(pad ? "comfort_key_wait_pad" : "comfort_key_wait");
  std::string keys = KeyCaption::Of(ComfortSettings::BoundKey(action));
  // The pad's control is named only while a pad is connected.
  if (pad) keys += " / " + ComfortSettings::BoundPad(action);
  return LocalizedWith(ActionKey(action), keys);
}

void ComfortPanel::RefreshTexts() {
  // Records which pad state the captions were written for. Update compares against it, so without
  // this line it would refresh on every frame after a change.
  padShown_ = PadInUse();
  SoundManager* sound = SoundManager::Instance();
  // With no sound manager both volumes read 100.
  const float music = sound ? sound->musicVolume : 1.f;
  const float effects = sound ? sound->audioVolume : 1.f;
  SetRowText(musicBtn, LocalizedWith("comfort_music", std::to_string(Percent(music))));
  SetRowText(effectsBtn, LocalizedWith("comfort_effects", std::to_string(Percent(effects))));
  SetRowText(shakeBtn,
             Localized(ComfortSettings::reducedShake() ? "comfort_shake_on" : "comfort_shake_off"));
  // The size is part of the text key, as in comfort_size_0, so a further size needs a text of its
  // own.
  SetRowText(sizeBtn, Localized("comfort_size_" + std::to_string(ComfortSettings::buttonSize())));
  SetRowText(opacityBtn,
             LocalizedWith("comfort_opacity", std::to_string(ComfortSettings::buttonOpacity())));
  SetRowText(handBtn,
             Localized(ComfortSettings::leftHanded() ? "comfort_hand_on" : "comfort_hand_off"));
  SetRowText(keyLeftBtn, KeyRowText(ComfortAction::Left));
  SetRowText(keyRightBtn, KeyRowText(ComfortAction::Right));
  SetRowText(keyJumpBtn, KeyRowText(ComfortAction::Jump));
  SetRowText(keyShakeBtn, KeyRowText(ComfortAction::Shake));
  if (engine::Text* title = titleText.get()) title->text = Localized("setting_title");
}

// A row without a button or a text below it is passed over, so a template may leave rows out.
void ComfortPanel::SetRowText(engine::Ref<engine::Button>& row, const std::string& text) {
  engine::Button* button = row.get();
  if (!button) return;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
    label->text = text;
}

void ComfortPanel::RegisterType(engine::TypeRegistry& registry) {
  // The cast on Show picks the overload that takes no arguments.
  registry.Register<ComfortPanel, BasePanelUI>("ComfortPanel")
      .Field("musicBtn", &ComfortPanel::musicBtn)
      .Field("effectsBtn", &ComfortPanel::effectsBtn)
      .Field("shakeBtn", &ComfortPanel::shakeBtn)
      .Field("sizeBtn", &ComfortPanel::sizeBtn)
      .Field("opacityBtn", &ComfortPanel::opacityBtn)
      .Field("handBtn", &ComfortPanel::handBtn)
      .Field("keyLeftBtn", &ComfortPanel::keyLeftBtn)
      .Field("keyRightBtn", &ComfortPanel::keyRightBtn)
      .Field("keyJumpBtn", &ComfortPanel::keyJumpBtn)
      .Field("keyShakeBtn", &ComfortPanel::keyShakeBtn)
      .Field("titleText", &ComfortPanel::titleText)
      .Method("Show", static_cast<void (ComfortPanel::*)()>(&ComfortPanel::Show))
      .Method("Hide", &ComfortPanel::Hide);
}

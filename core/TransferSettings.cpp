/*
 * Moves settings between a TransferState and the objects that own them. Read converts volume
 * factors to whole percentages and narrows the language to one a code can name; Apply goes the
 * other way and stores as it goes. The level is not touched in either direction.
 */
#include "core/TransferSettings.h"

#include <cmath>

#include "core/ComfortSettings.h"
#include "core/EventManager.h"
#include "core/Localization.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace {

// Rounds instead of cutting off, so a product just under a whole number, such as 28.999998, still
// reads as 29.
int Percent(float factor) { return static_cast<int>(std::lround(factor * 100.f)); }

void ApplySound(const TransferState& state) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  // Goes through the setter so music already playing changes too; effects pick up their factor at
  // the next PlayAudio.
  sound->SetMusicVolume(static_cast<float>(state.musicPercent) / 100.f);
  sound->audioVolume = static_cast<float>(state.effectsPercent) / 100.f;
  // Both factors must be set by now, and it comes before the early return so volumes are stored
  // even when the switch stays the same.
  sound->SaveVolume();
  if (state.soundOn == sound->SoundOpen()) return;
  // One switch for both, as the pause and info screens have it.
  if (state.soundOn) {
    sound->ResumeMusic();
    sound->ResumeSound();
  } else {
    sound->StopMusic();
    sound->StopSound();
  }
}

void ApplyLanguage(engine::SystemLanguage language) {
  Localization* localization = Localization::Instance();
  // Unknown means the code names no language, so the current one stays.
  if (!localization || language == engine::SystemLanguage::Unknown ||
      language == localization->curLanguage)
    return;
  localization->UpdateSystemLanguage(language);
  localization->SetLanguage(language);
  // Sent last, after the language has been set, so listeners react to the new one.
  if (auto* bus = QZEvent::EventManager::Instance())
    bus->PushEvent(Localization::kLanguageChangeEvent);
}

// The languages a code can name; any other reads as "not chosen".
engine::SystemLanguage Transferable(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    // Folded into Chinese because the code's language list has no separate simplified entry, and
    // Encode would refuse the whole state.
    case SystemLanguage::ChineseSimplified:
      return SystemLanguage::Chinese;
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::English:
    case SystemLanguage::Spanish:
      return language;
    default:
      return SystemLanguage::Unknown;
  }
}

}  // namespace

// Without a SoundManager or Localization, their fields keep the values the caller passed in.
void TransferSettings::Read(TransferState& state) {
  if (SoundManager* sound = SoundManager::Instance()) {
    state.musicPercent = Percent(sound->musicVolume);
    state.effectsPercent = Percent(sound->audioVolume);
    state.soundOn = sound->SoundOpen();
  }
  state.reducedShake = ComfortSettings::reducedShake();
  state.leftHanded = ComfortSettings::leftHanded();
  state.buttonSize = ComfortSettings::buttonSize();
  state.buttonOpacity = ComfortSettings::buttonOpacity();
  if (Localization* localization = Localization::Instance())
    state.language = Transferable(localization->curLanguage);
}

void TransferSettings::Apply(const TransferState& state) {
  ApplySound(state);
  ComfortSettings::SetReducedShake(state.reducedShake);
  ComfortSettings::SetLeftHanded(state.leftHanded);
  ComfortSettings::SetButtonSize(state.buttonSize);
  ComfortSettings::SetButtonOpacity(state.buttonOpacity);
  ApplyLanguage(state.language);
}

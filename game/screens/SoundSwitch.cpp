/*
 * Flips or displays the sound state that SoundManager holds. Nothing is cached here, so an image
 * follows a Toggle only once ShowState is called again after it.
 */
#include "game/screens/SoundSwitch.h"

#include "core/SoundManager.h"

void SoundSwitch::Toggle() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (sound->SoundOpen()) {
    sound->StopMusic();
    sound->StopSound();
  } else {
    sound->ResumeMusic();
    sound->ResumeSound();
  }
}

void SoundSwitch::ShowState(const engine::Ref<engine::Image>& image,
                            const std::shared_ptr<engine::Sprite>& openSprite,
                            const std::shared_ptr<engine::Sprite>& closeSprite) {
  SoundManager* sound = SoundManager::Instance();
  engine::Image* target = image.get();
  if (!sound || !target) return;
  target->sprite = sound->SoundOpen() ? openSprite : closeSprite;
}

/*
 * Takes a snapshot of two switches in Start and compares it with their current state in Restore.
 * The snapshot is kept, so Restore can be called more than once.
 */
#include "game/scripting/EventRestoreSound.h"

#include "core/SoundManager.h"
#include "engine/reflect/TypeRegistry.h"

void EventRestoreSound::Start() {
  const SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  soundWasOpen = sound->SoundOpen();
  musicWasOpen = sound->MusicOpen();
  // Marks the snapshot as really taken. Without this mark Restore could apply the defaults of true
  // and turn on what the player had switched off.
  remembered_ = true;
}

void EventRestoreSound::Restore() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound || !remembered_) return;
  // Only a switch that differs is touched: found on and now off resumes the sound, found on and
  // still on does nothing.
  if (sound->SoundOpen() != soundWasOpen) {
    if (soundWasOpen) {
      sound->ResumeSound();
    } else {
      sound->StopSound();
    }
  }
  if (sound->MusicOpen() != musicWasOpen) {
    if (musicWasOpen) {
      sound->ResumeMusic();
    } else {
      sound->StopMusic();
    }
  }
}

void EventRestoreSound::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventRestoreSound, engine::Behaviour>("EventRestoreSound")
      .Field("soundWasOpen", &EventRestoreSound::soundWasOpen)
      .Field("musicWasOpen", &EventRestoreSound::musicWasOpen)
      .Method("Restore", &EventRestoreSound::Restore);
}

/*
 * Brings the entry points together in the name overload of Play, which hands the clip to the sound
 * manager. Without a manager the call does nothing.
 */
#include "game/scripting/EventPlayAudio.h"

#include "core/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void EventPlayAudio::Play(const std::string& sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudio(sound, false, 1.f);
}

void EventPlayAudio::Play(SoundType _soundType) {
  // PlayType and PlayLoopType cast a plain int, so a number outside the enum can arrive here; it
  // is recognised by its empty name.
  const std::string_view name = SoundTypeName(_soundType);
  if (name.empty()) {
    engine::Log::Warning("EventPlayAudio on '{}': {} is no SoundType value; nothing played",
                         gameObject()->Path(), static_cast<int>(_soundType));
    return;
  }
  // The explicit std::string is needed, because a string_view does not convert to one implicitly.
  Play(std::string(name));
}

void EventPlayAudio::RegisterType(engine::TypeRegistry& registry) {
  // Play and PlayLoop are overloaded, so the casts select the versions without arguments.
  registry.Register<EventPlayAudio, engine::Behaviour>("EventPlayAudio")
      .Field("soundType", &EventPlayAudio::soundType)
      .Method("Play", static_cast<void (EventPlayAudio::*)()>(&EventPlayAudio::Play))
      .Method("PlayLoop", static_cast<void (EventPlayAudio::*)()>(&EventPlayAudio::PlayLoop))
      .Method("PlayByName", &EventPlayAudio::PlayByName)
      .Method("PlayType", &EventPlayAudio::PlayType)
      .Method("PlayLoopType", &EventPlayAudio::PlayLoopType);
}

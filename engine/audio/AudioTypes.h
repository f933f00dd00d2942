#pragma once
namespace engine {
// Registers AudioSource, AudioListener and the AudioClip resource loader.
void RegisterAudioTypes();
}  // namespace engine

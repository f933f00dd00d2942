#pragma once
namespace engine {
// Registers VideoPlayer, its enum and the VideoClip loader.
void RegisterVideoTypes();
}  // namespace engine

#pragma once
namespace engine {

// Registers Camera, SpriteRenderer, TextMesh, their enums, and the Sprite loader.
void RegisterRenderTypes();

}  // namespace engine

#pragma once
namespace engine {

// What a camera does to its view before drawing: fill it with the background
// colour (SolidColor; Skybox is treated alike) or draw over what is there.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

}  // namespace engine

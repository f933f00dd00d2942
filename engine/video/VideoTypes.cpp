/*
 * Makes the video types known to the engine: the render mode enum and the player go into the type
 * registry, and VideoClip gets its resource loader.
 */
#include "engine/video/VideoTypes.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/video/VideoClipLoader.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"

namespace engine {

void RegisterVideoTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.RegisterEnum<VideoRenderMode>(
      "VideoRenderMode",
      {{"FullScreen", VideoRenderMode::FullScreen}, {"Image", VideoRenderMode::Image}});
  VideoPlayer::RegisterType(registry);
  // A loader that is already registered stays in place, so calling this again does not register a
  // second one.
  if (!Resources::HasLoader(typeid(VideoClip))) {
    Resources::RegisterLoader<VideoClip>(VideoClipLoader::Load);
  }
}

}  // namespace engine

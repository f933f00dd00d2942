#include "engine/video/VideoTypes.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/video/VideoClipLoader.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"

namespace engine {

void RegisterVideoTypes() {
  auto& r = TypeRegistry::Instance();
  r.RegisterEnum<VideoRenderMode>("VideoRenderMode",
                                  {{"FullScreen", VideoRenderMode::FullScreen}, {"Image", VideoRenderMode::Image}});
  r.Register<VideoPlayer, Behaviour>("VideoPlayer")
      .Field("clip", &VideoPlayer::clip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("canSkip", &VideoPlayer::canSkip)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Field("renderMode", &VideoPlayer::renderMode)
      .Field("targetImage", &VideoPlayer::targetImage)
      .Field("sortingOrder", &VideoPlayer::sortingOrder)
      .Field("backgroundColor", &VideoPlayer::backgroundColor)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("Skip", &VideoPlayer::Skip);
  if (!Resources::HasLoader(typeid(VideoClip))) {
    Resources::RegisterLoader<VideoClip>(VideoClipLoader::Load);
  }
}

}  // namespace engine

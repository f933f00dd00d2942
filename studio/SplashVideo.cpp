#include "studio/SplashVideo.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

void SplashVideo::Start() {
  engine::VideoPlayer* video = player.get();
  std::shared_ptr<engine::VideoClip> clip = engine::Resources::Load<engine::VideoClip>(videoUrl);
  if (!video || !clip) {
    engine::Log::Error("SplashVideo: no player or no clip '{}'; the main scene comes in at once",
                       videoUrl);
    engine::SceneManager::Current().LoadScene(mainScene);
    return;
  }
  video->clip = clip;
  video->canSkip = true;
  video->backgroundColor = engine::Color::White();
  const std::string next = mainScene;
  video->loopPointReached.AddListener([next] { engine::SceneManager::Current().LoadScene(next); });
  video->Play();
}

void SplashVideo::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SplashVideo, engine::Behaviour>("SplashVideo")
      .Field("videoUrl", &SplashVideo::videoUrl)
      .Field("mainScene", &SplashVideo::mainScene)
      .Field("player", &SplashVideo::player);
}

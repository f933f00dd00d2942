#include "studio/LogoPanel.h"

#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

void LogoPanel::Start() { dueAt_ = engine::Time::unscaledTime() + logoDurTime; }

void LogoPanel::Update() {
  if (dueAt_ < 0.0 || engine::Time::unscaledTime() < dueAt_) return;
  dueAt_ = -1.0;
  LoadGameScene();
}

void LogoPanel::LoadGameScene() { engine::SceneManager::Current().LoadScene(NextScene); }

void LogoPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LogoPanel, engine::Behaviour>("LogoPanel")
      .Field("logoDurTime", &LogoPanel::logoDurTime)
      .Field("NextScene", &LogoPanel::NextScene)
      .Method("LoadGameScene", &LogoPanel::LoadGameScene);
}

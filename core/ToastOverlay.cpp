/*
 * Keeps one overlay object that Show creates or reuses, and draws its message until the deadline
 * passes. Show only writes the text and the deadline; Draw checks them through visible() each
 * time, so nothing has to switch the overlay off.
 */
#include "core/ToastOverlay.h"

#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void ToastOverlay::Show(const std::string& text) {
  if (!engine::SceneManager::HasCurrent()) return;
  auto& scenes = engine::SceneManager::Current();
  ToastOverlay* overlay = scenes.FindObjectOfType<ToastOverlay>();
  if (!overlay) {
    engine::GameObject* holder = engine::GameObject::Create("ToastOverlay");
    scenes.DontDestroyOnLoad(holder);
    overlay = holder->AddComponent<ToastOverlay>();
  }
  // A new toast replaces the one showing and restarts the full time; messages are not queued.
  overlay->message = text;
  overlay->hideAt = engine::Time::unscaledTime() + kShortSeconds;
}

bool ToastOverlay::visible() const {
  return !message.empty() && engine::Time::unscaledTime() < hideAt;
}

void ToastOverlay::Draw(engine::Renderer& renderer) {
  if (!visible()) return;
  auto font = engine::Font::Default();
  if (!font || !font->valid()) return;
  const glm::ivec2 screen = renderer.outputSize();
  const glm::ivec2 textSize = font->Measure(message, kTextPixels, engine::FontStyle::Normal);
  const float pad = kTextPixels * 0.5f;
  // Centred with half a text height of padding: text 200 wide on a 1000 wide screen gives x = 400
  // - 18 = 382 and width 236.
  engine::Rect box{(screen.x - textSize.x) * 0.5f - pad, screen.y * 0.12f, textSize.x + 2 * pad,
                   textSize.y + 2 * pad};
  renderer.FillRect(box, engine::Color(0.1f, 0.1f, 0.1f, 0.85f));
  renderer.DrawTextLine(message, *font, kTextPixels, engine::FontStyle::Normal,
                        {box.x + pad, box.y + box.height - pad}, engine::Color::White());
}

void ToastOverlay::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ToastOverlay, engine::Behaviour>("ToastOverlay")
      .Field("message", &ToastOverlay::message);
}

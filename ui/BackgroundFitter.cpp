/*
 * Fits a picture to the UI canvas in two stages: Start looks up the canvas, picture rectangle and
 * image, and SetImageSize turns them into anchors, pivot and size. SetImageSize can be called
 * again with another picture, and each call begins from the picture's native size, so fits do not
 * build on one another. With any of the three references empty it returns before taking the
 * picture.
 */
#include "ui/BackgroundFitter.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/UIManager.h"

namespace {

engine::RectTransform* FindUiCanvasRect() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  engine::SceneManager& scenes = engine::SceneManager::Current();
  // Looked up without Instance(): a missing manager must not be created here.
  if (UIManager* manager = scenes.FindObjectOfType<UIManager>()) {
    if (engine::RectTransform* rect = manager->GetRectTransform()) return rect;
  }
  if (engine::GameObject* root = scenes.FindByName("UIRootCanvas")) {
    return dynamic_cast<engine::RectTransform*>(root->transform());
  }
  return nullptr;
}

}  // namespace

void BackgroundFitter::Awake() {
  m_painting.Reset(dynamic_cast<engine::RectTransform*>(transform()));
}

void BackgroundFitter::Start() {
  if (!m_painting) m_painting.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  if (!m_painting) return;
  m_uiCanvasRect.Reset(FindUiCanvasRect());
  if (!m_uiCanvasRect) {
    engine::Log::Warning("BackgroundFitter on '{}': no UIManager or UIRootCanvas to fit to",
                         gameObject()->name());
    return;
  }
  // The canvas sizes itself late in a frame; fit to the current screen.
  if (engine::Canvas* canvas = m_uiCanvasRect->GetComponent<engine::Canvas>()) canvas->Refresh();
  m_image.Reset(GetComponent<engine::Image>());
  SetImageSize(nullptr);
}

void BackgroundFitter::SetImageSize(std::shared_ptr<engine::Sprite> picture) {
  engine::Image* image = m_image.get();
  engine::RectTransform* painting = m_painting.get();
  engine::RectTransform* canvas = m_uiCanvasRect.get();
  if (!image || !painting || !canvas) return;
  if (picture) image->sprite = std::move(picture);
  // Must come before the size is read: the rectangle may still hold the size of the previous fit.
  image->SetNativeSize();
  const glm::vec2 native = painting->size();
  const glm::vec2 screen = canvas->size();
  const float pictureW = native.x, pictureH = native.y, screenW = screen.x, screenH = screen.y;
  // The picture's sides and the canvas height are divisors below, so a zero must stop here.
  if (pictureW <= 0.f || pictureH <= 0.f || screenW <= 0.f || screenH <= 0.f) {
    engine::Log::Warning("BackgroundFitter on '{}': empty picture or canvas, size left as is",
                         gameObject()->name());
    return;
  }
  const glm::vec2 centre{0.5f, 0.5f};
  // Compares width to height ratios. On a 1920 x 1080 canvas (1.78) a 1000 x 1000 picture (1.0)
  // comes here and becomes 1920 x 1920, the lower 840 falling below the canvas.
  if (screenW > screenH && pictureW / pictureH <= screenW / screenH) {
    const glm::vec2 topCentre{0.5f, 1.f};
    painting->SetAnchors(topCentre, topCentre);
    painting->SetPivot(topCentre);
    painting->SetAnchoredPosition({0.f, 0.f});
    painting->SetSizeDelta({screenW, pictureH * screenW / pictureW});
    return;
  }
  // On the same canvas a 3000 x 1000 picture (3.0) becomes 3240 x 1080. On a 1080 x 1920 canvas
  // the 1000 x 1000 one becomes 1080 x 1080 and leaves part of the height uncovered.
  painting->SetAnchors(centre, centre);
  painting->SetPivot(centre);
  painting->SetSizeDelta(screenW > screenH ? glm::vec2{pictureW * screenH / pictureH, screenH}
                                           : glm::vec2{screenW, pictureH * screenW / pictureW});
}

void BackgroundFitter::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BackgroundFitter, engine::Behaviour>("BackgroundFitter");
}

/*
 * Makes a tinted copy of the object's Image and keeps it offset behind the original. Start finds
 * the source and calls InitShadow, which builds the copy as a sibling; UpdateShadow then realigns
 * it every LateUpdate. Because the copy is not a child, its transform must be followed by hand and
 * OnDestroy has to remove it.
 */
#include "ui/UGuiImageShadow.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Image.h"

void UGuiImageShadow::Start() {
  curImage.Reset(GetComponent<engine::Image>());
  InitShadow();
}

void UGuiImageShadow::LateUpdate() { UpdateShadow(); }

// Sprite, image type, colour and size are taken once here; the per-frame update follows only
// anchors, pivot, position, rotation and scale.
void UGuiImageShadow::InitShadow() {
  engine::Image* source = curImage.get();
  if (!source) {
    engine::Log::Warning("UGuiImageShadow on '{}': no Image on the object, no shadow made",
                         gameObject()->name());
    return;
  }
  engine::Transform* sourceTransform = source->transform();
  engine::GameObject* shadowObject =
      engine::GameObject::Create(gameObject()->name() + "_shadow", sourceTransform->parent(), true);
  auto* image = shadowObject->AddComponent<engine::Image>();
  image->sprite = source->sprite;
  image->type = source->type;
  image->color = shadowColor;
  engine::Transform* shadowTransform = shadowObject->transform();
  auto* sourceRect = dynamic_cast<engine::RectTransform*>(sourceTransform);
  auto* shadowRect = dynamic_cast<engine::RectTransform*>(shadowTransform);
  if (sourceRect && shadowRect) {
    // Same anchoring as the source so the size copies as it reads on screen.
    shadowRect->SetAnchors(sourceRect->anchorMin(), sourceRect->anchorMax());
    shadowRect->SetPivot(sourceRect->pivot());
    shadowRect->SetSizeDelta(sourceRect->sizeDelta());
  }
  // First place among the siblings puts the shadow behind the source picture.
  shadowTransform->SetAsFirstSibling();
  shadowImage.Reset(image);
  // Places the shadow at once instead of leaving it unaligned until the next LateUpdate.
  UpdateShadow();
}

// Does nothing until InitShadow has succeeded, or once either image is gone.
void UGuiImageShadow::UpdateShadow() {
  engine::Image* shadow = shadowImage.get();
  engine::Image* source = curImage.get();
  if (!shadow || !source) return;
  engine::Transform* from = source->transform();
  engine::Transform* to = shadow->transform();
  to->SetRotation(from->rotation());
  to->SetLocalScale(from->localScale());
  auto* fromRect = dynamic_cast<engine::RectTransform*>(from);
  auto* toRect = dynamic_cast<engine::RectTransform*>(to);
  engine::Transform* parent = to->parent();
  if (fromRect && toRect && parent && parent == from->parent()) {
    // A canvas layout pass redoes local positions from the anchored ones, so the
    // offset goes into the anchored position (in the parent's units).
    const glm::vec4 local = parent->worldToLocalMatrix() * glm::vec4(offset, 0.f);
    // The w of 0 above treats the offset as a direction, so the parent's position drops out and
    // only its rotation and scale count: under a parent scaled by 2, a world offset of 10 becomes
    // 5.
    toRect->SetAnchors(fromRect->anchorMin(), fromRect->anchorMax());
    toRect->SetPivot(fromRect->pivot());
    toRect->SetAnchoredPosition(fromRect->anchoredPosition() + glm::vec2(local.x, local.y));
    return;
  }
  // Without two rectangles under one shared parent, anchored positions cannot be compared, so the
  // offset is added in world space.
  to->SetPosition(from->position() + offset);
}

void UGuiImageShadow::OnDestroy() {
  engine::Log::Info("Script was destroyed");
  engine::Image* shadow = shadowImage.get();
  // With no current scene there is nothing to ask for the removal, so the shadow is left alone.
  if (!shadow || !engine::SceneManager::HasCurrent()) return;
  engine::SceneManager::Current().Destroy(shadow->gameObject());
  shadowImage.Reset();
}

void UGuiImageShadow::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UGuiImageShadow, engine::Behaviour>("UGuiImageShadow")
      .Field("offset", &UGuiImageShadow::offset)
      .Field("shadowColor", &UGuiImageShadow::shadowColor)
      .Method("InitShadow", &UGuiImageShadow::InitShadow)
      .Method("UpdateShadow", &UGuiImageShadow::UpdateShadow);
}

/*
 * Lays the player's button scale, opacity and left-handed choice over the steering buttons for the
 * drawn part of each frame only. LateUpdate applies the changes and the next Update, or OnDisable,
 * takes them off again. The bridge between the two is applied_, which holds one record per living
 * button with what is needed to restore it. Undoing has to run in the reverse order of applying,
 * because positions are restored by subtracting a shift measured before any mirroring.
 */
#include "game/screens/PlayButtonComfort.h"

#include <algorithm>

#include "core/ComfortSettings.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Graphic.h"

namespace {

// Apply and TakeOff both collect through this one call, so the stored alphas line up by index with
// the graphics found later.
std::vector<engine::Graphic*> GraphicsOf(engine::GameObject& button) {
  std::vector<engine::Graphic*> graphics;
  button.GetComponentsInChildren<engine::Graphic>(graphics, true);
  return graphics;
}

}  // namespace

void PlayButtonComfort::Update() { TakeOff(); }

void PlayButtonComfort::LateUpdate() { Apply(); }

void PlayButtonComfort::OnDisable() { TakeOff(); }

// Never above 1, so it only shrinks. Where the height alone gives 1.0 pixel per unit and ScaleFor
// gives 1.25, the result is 0.8. An empty reference or screen size gives 1, which also avoids
// dividing by zero.
float PlayButtonComfort::WideScreenFit(const engine::CanvasScaler& scaler, glm::vec2 screenPixels) {
  const glm::vec2 ref = scaler.referenceResolution;
  if (ref.x <= 0.f || ref.y <= 0.f || screenPixels.x <= 0.f || screenPixels.y <= 0.f) return 1.f;
  if (screenPixels.x / screenPixels.y <= ref.x / ref.y) return 1.f;
  // Pixels per canvas unit as a height-matched canvas would have them.
  return std::min(1.f, (screenPixels.y / ref.y) / scaler.ScaleFor(screenPixels));
}

// The button's distance from the nearest corner of its parent (the screen) times
// `fit`, whichever corner it is anchored to (the alternative layout moves buttons
// anchored on the left across to the right).
void PlayButtonComfort::FitToNearestCorner(engine::RectTransform& rect, float fit) {
  auto* parent = dynamic_cast<engine::RectTransform*>(rect.parent());
  if (!parent) return rect.SetAnchoredPosition(rect.anchoredPosition() * fit);
  const glm::vec2 size = parent->rect().size();
  // anchorMin alone stands for the anchor, so this expects buttons whose two anchors coincide.
  const glm::vec2 anchor = rect.anchorMin() * size;  // the anchor point, from the bottom left
  glm::vec2 at = anchor + rect.anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // Each axis picks its nearer edge. On a parent 1000 wide with fit 0.9, a button at 100 goes to
    // 90, and one at 900 goes to 1000 - 100 * 0.9 = 910.
    at[axis] =
        at[axis] > size[axis] / 2.f ? size[axis] - (size[axis] - at[axis]) * fit : at[axis] * fit;
  }
  rect.SetAnchoredPosition(at - anchor);
}

float PlayButtonComfort::WideScreenFitHere() const {
  // The climb starts at this object itself and stops at the nearest scaler; without one the fit is
  // 1.
  for (engine::Transform* t = transform(); t; t = t->parent()) {
    if (auto* scaler = t->gameObject()->GetComponent<engine::CanvasScaler>()) {
      return WideScreenFit(*scaler, glm::vec2(engine::Screen::width(), engine::Screen::height()));
    }
  }
  return 1.f;
}

void PlayButtonComfort::Apply() {
  // Starting from the authored state keeps a repeated call from multiplying scale and alpha twice.
  TakeOff();
  const float fit = WideScreenFitHere();
  const float scale = ComfortSettings::ButtonScale() * fit;
  // A percentage: at 50, a graphic authored with alpha 0.8 is drawn at 0.4.
  const float alpha = static_cast<float>(ComfortSettings::buttonOpacity()) / 100.f;
  const bool mirror = ComfortSettings::leftHanded();
  for (auto& ref : buttons) {
    engine::GameObject* button = ref.get();
    if (!button) continue;
    Authored record;
    record.button = ref;
    record.scale = button->transform()->localScale();
    button->transform()->SetLocalScale(record.scale * scale);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) {
      const glm::vec2 authored = rect->anchoredPosition();
      if (fit != 1.f) FitToNearestCorner(*rect, fit);
      // Stored as a difference, not as the old position, so TakeOff keeps moves made by other code
      // in between.
      record.shift = rect->anchoredPosition() - authored;
    }
    for (engine::Graphic* g : GraphicsOf(*button)) {
      record.alphas.push_back(g->color.a);
      g->color.a *= alpha;
    }
    applied_.push_back(std::move(record));
  }
  // Only after the loop, since MirrorAll walks the finished records.
  if (mirror) MirrorAll();
}

// Every button across the screen; the walking pair (the first two) also trade places,
// so left stays left of right.
void PlayButtonComfort::MirrorAll() {
  std::vector<engine::RectTransform*> rects;
  for (auto& record : applied_) {
    auto* rect = dynamic_cast<engine::RectTransform*>(record.button->transform());
    // All or nothing: one button without a RectTransform leaves every button unmirrored, so the
    // flag of the first record also tells TakeOff whether places were swapped.
    if (!rect) return;
    rects.push_back(rect);
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    Mirror(*rects[i]);
    applied_[i].mirrored = true;
  }
  if (rects.size() >= 2) SwapPlaces(*rects[0], *rects[1]);
}

void PlayButtonComfort::SwapPlaces(engine::RectTransform& a, engine::RectTransform& b) {
  // Copied first, because a's own values are overwritten before b receives them. Calling this
  // twice restores both buttons.
  const glm::vec2 aMin = a.anchorMin(), aMax = a.anchorMax(), aPivot = a.pivot(),
                  aAt = a.anchoredPosition();
  a.SetAnchors(b.anchorMin(), b.anchorMax());
  a.SetPivot(b.pivot());
  a.SetAnchoredPosition(b.anchoredPosition());
  b.SetAnchors(aMin, aMax);
  b.SetPivot(aPivot);
  b.SetAnchoredPosition(aAt);
}

void PlayButtonComfort::TakeOff() {
  // Undone in the opposite order: the trade of places, then each mirror.
  if (applied_.size() >= 2 && applied_[0].mirrored && applied_[0].button && applied_[1].button) {
    auto* a = dynamic_cast<engine::RectTransform*>(applied_[0].button->transform());
    auto* b = dynamic_cast<engine::RectTransform*>(applied_[1].button->transform());
    if (a && b) SwapPlaces(*a, *b);
  }
  for (auto& record : applied_) {
    engine::GameObject* button = record.button.get();
    if (!button) continue;
    button->transform()->SetLocalScale(record.scale);
    std::vector<engine::Graphic*> graphics = GraphicsOf(*button);
    for (std::size_t i = 0; i < graphics.size() && i < record.alphas.size(); ++i)
      graphics[i]->color.a = record.alphas[i];
    if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) {
      if (record.mirrored) Mirror(*rect);
      // The shift only: a layout change made between frames (a level load) stays.
      if (record.shift != glm::vec2(0.f))
        rect->SetAnchoredPosition(rect->anchoredPosition() - record.shift);
    }
  }
  // With no records left, a further TakeOff does nothing, so Update, Apply and OnDisable can each
  // call it freely.
  applied_.clear();
}

// Its own inverse: across the parent's vertical centre line.
void PlayButtonComfort::Mirror(engine::RectTransform& rect) {
  const glm::vec2 min = rect.anchorMin(), max = rect.anchorMax(), pivot = rect.pivot();
  const glm::vec2 at = rect.anchoredPosition();
  // Min and max change roles to stay ordered: 0.1 to 0.3 becomes 0.7 to 0.9. A button anchored at
  // 0 with x 100 ends anchored at 1 with x -100.
  rect.SetAnchors({1.f - max.x, min.y}, {1.f - min.x, max.y});
  rect.SetPivot({1.f - pivot.x, pivot.y});
  rect.SetAnchoredPosition({-at.x, at.y});
}

void PlayButtonComfort::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PlayButtonComfort, engine::Behaviour>("PlayButtonComfort")
      .Field("buttons", &PlayButtonComfort::buttons);
}

#pragma once
// A screen-space overlay canvas. Its object's RectTransform becomes the root of the
// UI layout: sized to the screen divided by the scale factor (from a CanvasScaler on
// the same object, else 1) and scaled back up, so canvas units map onto screen
// pixels and every element's world corners are screen pixels (origin bottom-left).
//
// Canvases draw after the world in ascending sortingOrder (ties: scene order);
// inside one canvas parents draw before children, siblings in order. A canvas below
// another canvas is drawn as part of the outer one.
//
// Layout is redone (root size, every RectTransform, then GridLayoutGroups) in
// Awake, OnEnable, LateUpdate, before drawing and before each raycast.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/render/IRenderLayer.h"

namespace engine {

class TypeRegistry;

class Canvas : public Behaviour, public IRenderLayer {
 public:
  static void RegisterType(TypeRegistry& registry);

  int sortingOrder = 0;

  int sortKey() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;
  // An active graphic outside any clip paints the whole screen opaquely (an ad's
  // backdrop), as laid out by the last refresh.
  bool CoversScreen(glm::vec2 screen) const override;

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

  // Lays the canvas out for the current Screen size.
  void Refresh();
  // Lays the canvas out for a screen of `screenPixels` (tests, offscreen targets).
  void RefreshFor(glm::vec2 screenPixels);

  // Screen pixels per canvas unit, as of the last refresh.
  float scaleFactor() const { return scaleFactor_; }
  // Sprite pixels per canvas unit for a sprite of 100 pixels per unit.
  float referencePixelsPerUnit() const;
  // False for a canvas nested in another canvas (the outer one lays out and draws).
  bool isRootCanvas() const;
  RectTransform* rectTransform() const;

 private:
  void ApplyLayoutGroups();
  float scaleFactor_ = 1.f;
  bool warnedNoRect_ = false;
};

}  // namespace engine

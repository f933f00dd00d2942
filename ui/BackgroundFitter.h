#pragma once
// Sizes a background picture against the UI canvas before the first frame. The
// picture starts at its native size (a x b); on a landscape canvas (c x d, c > d) a
// picture wider than the canvas gets full height, centred, the sides overflowing
// (a*d/b x d); a narrower one full width from the top, the bottom overflowing
// (c x b*c/a). A portrait or square canvas gets full width, centred. The canvas is
// the UIManager's rectangle, else the object named "UIRootCanvas"; without one, or
// without an Image on the object, nothing happens.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class BackgroundFitter : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::RectTransform> m_uiCanvasRect;
  engine::Ref<engine::RectTransform> m_painting;
  engine::Ref<engine::Image> m_image;

  void Awake() override;
  void Start() override;

  // Null keeps the image's current sprite.
  void SetImageSize(std::shared_ptr<engine::Sprite> picture);
};

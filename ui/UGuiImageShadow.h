#pragma once
// Drop shadow for the UI image on its own object: before the first frame it makes a
// sibling "<name>_shadow" with the same sprite and image type, tinted shadowColor,
// placed first among the siblings (drawn behind them). After every frame's other
// work (LateUpdate) the shadow follows the image's world position + offset, its
// rotation and local scale; sprite, size and colour are copied only once.
// Destroying the component destroys the shadow too.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Image;
}  // namespace engine

class UGuiImageShadow : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 offset{3.f, 3.f, 0.f};  // world units
  engine::Color shadowColor{0.f, 0.f, 0.f, 0.3f};
  engine::Ref<engine::Image> curImage;
  engine::Ref<engine::Image> shadowImage;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void InitShadow();
  void UpdateShadow();
};

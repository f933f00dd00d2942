#pragma once
// One bar of the development bar chart (CuruePanel): its 1-based number and a bar
// whose height and colour show the value.
#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Image;
class Text;
}  // namespace engine

class CurueItem : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Text> indexText;
  engine::Ref<engine::Image> bar;

  // Bar `index` (1-based) of `height` canvas units in `color`.
  void SetBar(int index, float height, engine::Color color);
};

/*
 * Draws one chart entry from the values its caller passes in. The number and the bar are
 * independent: either reference may be empty and the other is still updated.
 */
#include "ui/CurueItem.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void CurueItem::SetBar(int index, float height, engine::Color color) {
  if (engine::Text* text = indexText.get()) text->text = std::to_string(index);
  engine::Image* image = bar.get();
  if (!image) return;
  image->color = color;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(image->gameObject()->transform())) {
    // Keeps the width the bar already has and replaces only the height.
    rect->SetSizeDelta({rect->sizeDelta().x, height});
  }
}

void CurueItem::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<CurueItem, engine::Behaviour>("CurueItem")
      .Field("indexText", &CurueItem::indexText)
      .Field("bar", &CurueItem::bar);
}

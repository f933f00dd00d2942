#include "engine/object/ObjectTypes.h"

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterObjectTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<Object>("Object");
  r.Register<GameObject, Object>("GameObject").Method("SetActive", &GameObject::SetActive);
  r.Register<Component, Object>("Component");
  r.Register<Transform, Component>("Transform");
  r.Register<RectTransform, Transform>("RectTransform")
      .Property<glm::vec2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property<glm::vec2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property<glm::vec2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property<glm::vec2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property<glm::vec2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  r.Register<Behaviour, Component>("Behaviour")
      .Property<bool>("enabled", &Behaviour::enabled, &Behaviour::set_enabled)
      .Method("set_enabled", &Behaviour::set_enabled);
}

}  // namespace engine

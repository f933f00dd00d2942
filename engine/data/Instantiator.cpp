#include "engine/data/Instantiator.h"

#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

struct ClonePair {
  const GameObject* from;
  GameObject* to;
};

// Phase 1: objects and empty components, recording the map.
std::unique_ptr<GameObject> CopyStructure(const GameObject& src, CloneMap& map,
                                          std::vector<ClonePair>& pairs) {
  const bool rect = dynamic_cast<const RectTransform*>(src.transform()) != nullptr;
  std::unique_ptr<GameObject> dst = GameObject::CreateDetached(src.name(), rect);
  dst->SetActive(src.activeSelf());
  dst->set_layer(src.layer());
  dst->set_tag(src.tag());
  map.Add(&src, dst.get());
  map.Add(src.transform(), dst->transform());
  pairs.push_back({&src, dst.get()});
  auto& registry = TypeRegistry::Instance();
  for (auto& c : src.components()) {
    if (c.get() == src.transform()) continue;
    const TypeInfo* type = registry.Of(*c);
    if (!type || !type->factory) {
      const Component& component = *c;
      Log::Error("Instantiate: component {} of '{}' is not registered and was not copied",
                 type ? type->name : typeid(component).name(), src.Path());
      continue;
    }
    Component* copy = dst->AddComponent(type->factory());
    map.Add(c.get(), copy);
  }
  for (std::size_t i = 0; i < src.childCount(); ++i) {
    const GameObject* ch = src.child(i);
    if (ch->destroying()) continue;
    GameObject::Adopt(CopyStructure(*ch, map, pairs), dst->transform());
  }
  return dst;
}

void CopyTransform(const Transform& from, Transform& to, const CloneMap& map) {
  if (const TypeInfo* type = TypeRegistry::Instance().Of(from)) {
    for (const FieldInfo* f : type->AllFields()) f->copy(from, to, map);
  }
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
}

// Phase 2: field values, with references remapped.
void CopyFields(const std::vector<ClonePair>& pairs, const CloneMap& map) {
  auto& registry = TypeRegistry::Instance();
  for (const ClonePair& p : pairs) {
    CopyTransform(*p.from->transform(), *p.to->transform(), map);
    for (auto& c : p.from->components()) {
      if (c.get() == p.from->transform()) continue;
      auto* copy = dynamic_cast<Component*>(map.Map(c.get()));
      if (!copy || copy == c.get()) continue;
      const TypeInfo* type = registry.Of(*c);
      for (const FieldInfo* f : type->AllFields()) f->copy(*c, *copy, map);
    }
  }
}

}  // namespace

std::unique_ptr<GameObject> Instantiator::CloneDetached(const GameObject& original) {
  CloneMap map;
  std::vector<ClonePair> pairs;
  std::unique_ptr<GameObject> root = CopyStructure(original, map, pairs);
  CopyFields(pairs, map);
  return root;
}

GameObject* Instantiator::Instantiate(const GameObject& original, Transform* parent,
                                      bool worldPositionStays) {
  glm::vec3 wp = original.transform()->position();
  glm::quat wr = original.transform()->rotation();
  std::unique_ptr<GameObject> copy = CloneDetached(original);
  if (worldPositionStays) {
    // Place before waking so Awake sees the final pose.
    Transform* t = copy->transform();
    glm::mat4 parentInv = parent ? parent->worldToLocalMatrix() : glm::mat4(1.f);
    t->SetLocalPosition(glm::vec3(parentInv * glm::vec4(wp, 1.f)));
    t->SetLocalRotation(parent ? glm::inverse(parent->rotation()) * wr : wr);
  }
  return GameObject::Adopt(std::move(copy), parent);
}

GameObject* Instantiator::Instantiate(const GameObject& original, const glm::vec3& position,
                                      const glm::quat& rotation, Transform* parent) {
  std::unique_ptr<GameObject> copy = CloneDetached(original);
  Transform* t = copy->transform();
  glm::mat4 parentInv = parent ? parent->worldToLocalMatrix() : glm::mat4(1.f);
  t->SetLocalPosition(glm::vec3(parentInv * glm::vec4(position, 1.f)));
  t->SetLocalRotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
  return GameObject::Adopt(std::move(copy), parent);
}

}  // namespace engine

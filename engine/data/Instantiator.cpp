/*
 * Deep-copies object trees in two passes. CopyStructure creates the objects with empty components
 * and records each original and its copy in a CloneMap; CopyFields then copies the values, when
 * every copy that a reference could be remapped to exists. CloneDetached runs both passes. The two
 * Instantiate overloads take its detached root, set the pose where asked, and hand it to
 * GameObject::Adopt as the last step.
 */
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
std::unique_ptr<GameObject> CopyStructure(const GameObject& source, CloneMap& map,
                                          std::vector<ClonePair>& pairs) {
  // The transform comes with the object, so its kind must be known at creation.
  const bool isRect = dynamic_cast<const RectTransform*>(source.transform()) != nullptr;
  std::unique_ptr<GameObject> clone = GameObject::CreateDetached(source.name(), isRect);
  clone->SetActive(source.activeSelf());
  clone->set_layer(source.layer());
  clone->set_tag(source.tag());
  // The object and its transform are both mapped, since a reference may point to either.
  map.Add(&source, clone.get());
  map.Add(source.transform(), clone->transform());
  pairs.push_back({&source, clone.get()});
  auto& registry = TypeRegistry::Instance();
  for (auto& original : source.components()) {
    // The clone already has its transform, so this one gets no second copy; CopyTransform fills in
    // its values.
    if (original.get() == source.transform()) continue;
    const TypeInfo* type = registry.Of(*original);
    if (!type || !type->factory) {
      const Component& component = *original;
      Log::Error("Instantiate: component {} of '{}' is not registered and was not copied",
                 type ? type->name : typeid(component).name(), source.Path());
      continue;
    }
    Component* copy = clone->AddComponent(type->factory());
    map.Add(original.get(), copy);
  }
  for (std::size_t i = 0; i < source.childCount(); ++i) {
    const GameObject* child = source.child(i);
    // Children on their way out are not copied, so they get no entry in the map either.
    if (child->destroying()) continue;
    GameObject::Adopt(CopyStructure(*child, map, pairs), clone->transform());
  }
  return clone;
}

void CopyTransform(const Transform& from, Transform& to, const CloneMap& map) {
  // An unregistered transform type has no field list, but the local pose below is still copied.
  if (const TypeInfo* type = TypeRegistry::Instance().Of(from)) {
    for (const FieldInfo* field : type->AllFields()) field->copy(from, to, map);
  }
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
}

// Phase 2: field values, with references remapped.
void CopyFields(const std::vector<ClonePair>& pairs, const CloneMap& map) {
  auto& registry = TypeRegistry::Instance();
  for (const ClonePair& pair : pairs) {
    CopyTransform(*pair.from->transform(), *pair.to->transform(), map);
    for (auto& original : pair.from->components()) {
      if (original.get() == pair.from->transform()) continue;
      auto* copy = dynamic_cast<Component*>(map.Map(original.get()));
      // A component that phase 1 skipped has no copy. Without this test, a lookup that gives back
      // the original would have its fields copied onto itself.
      if (!copy || copy == original.get()) continue;
      // Not null here: phase 1 maps a component only when its type is registered.
      const TypeInfo* type = registry.Of(*original);
      for (const FieldInfo* field : type->AllFields()) field->copy(*original, *copy, map);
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
  glm::vec3 worldPosition = original.transform()->position();
  glm::quat worldRotation = original.transform()->rotation();
  std::unique_ptr<GameObject> copy = CloneDetached(original);
  if (worldPositionStays) {
    // Place before waking so Awake sees the final pose.
    Transform* transform = copy->transform();
    // Turns the world pose into values local to the parent. With an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0). Without a parent the identity leaves
    // it as it is. The scale keeps its local value.
    glm::mat4 worldToParent = parent ? parent->worldToLocalMatrix() : glm::mat4(1.f);
    transform->SetLocalPosition(glm::vec3(worldToParent * glm::vec4(worldPosition, 1.f)));
    // Takes the parent's rotation out: world 120 degrees about z under a parent at 90 degrees
    // leaves 30.
    transform->SetLocalRotation(parent ? glm::inverse(parent->rotation()) * worldRotation
                                       : worldRotation);
  }
  return GameObject::Adopt(std::move(copy), parent);
}

// Position and rotation are world values even with a parent; they are converted to local ones
// before Adopt.
GameObject* Instantiator::Instantiate(const GameObject& original, const glm::vec3& position,
                                      const glm::quat& rotation, Transform* parent) {
  std::unique_ptr<GameObject> copy = CloneDetached(original);
  Transform* transform = copy->transform();
  glm::mat4 worldToParent = parent ? parent->worldToLocalMatrix() : glm::mat4(1.f);
  transform->SetLocalPosition(glm::vec3(worldToParent * glm::vec4(position, 1.f)));
  transform->SetLocalRotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
  return GameObject::Adopt(std::move(copy), parent);
}

}  // namespace engine

#pragma once
// Position, rotation (a quaternion) and scale, local to the parent. World values
// are derived through the parent chain on demand. Euler angles are degrees, applied
// z, then x, then y, and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

class Transform : public Component {
 public:
  static void RegisterType(TypeRegistry& registry);

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  // World scale as the product of the local scales up the chain (rotation ignored).
  glm::vec3 lossyScale() const;

  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;

  void Translate(const glm::vec3& worldDelta);
  // Turns by euler degrees about the local axes.
  void Rotate(const glm::vec3& degrees);

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;

  Transform* parent() const;
  // Moves this object under `parent` (null: scene root). With worldPositionStays the
  // world pose is kept; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform* GetChild(std::size_t index) const;
  // Child by slash-separated path of names ("Frame/Handle"); null if absent.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;

  // Counts every change of this transform's local values.
  std::uint64_t version() const { return version_; }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 protected:
  // Called after a parent change; RectTransform redoes its layout there.
  virtual void OnParentChanged() {}
  void Touch() { ++version_; }

  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};

 private:
  std::uint64_t version_ = 0;
};

}  // namespace engine

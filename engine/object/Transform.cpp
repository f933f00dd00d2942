/*
 * Places an object relative to its parent and works out world values by recursing up the parent
 * chain on each call, with no cached matrices. World setters convert into the parent's space and
 * end in the local setters, which check the value, store it and bump the version. The hierarchy
 * itself is held by GameObject and Scene: a parent's children_ or a scene's roots_ owns an object,
 * and reparenting or reordering moves that unique_ptr between or within those lists.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/object/Scene.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
// fmod keeps the sign, so -90 becomes 270 after the shift. Values from 359.9995 up become 0, so a
// tiny negative angle left by rounding doesn't read as almost 360.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0) r += 360.f;
  if (r >= 359.9995f) r = 0.f;
  return r;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
  // A refused value leaves both position and version as they were. Only this object's version
  // moves; children shift in the world without theirs changing.
  if (!SaneValue::Accept(gameObject(), "position", p)) return;
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // A zero quaternion describes no rotation and is dropped. Others are stored at unit length.
  if (!SaneValue::Accept(gameObject(), "rotation", q) || glm::length(q) == 0.f) return;
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  if (!SaneValue::Accept(gameObject(), "scale", s)) return;
  localScale_ = s;
  Touch();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  m = glm::scale(m, localScale_);
  return m;
}

glm::mat4 Transform::localToWorldMatrix() const {
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& pos) {
  if (!SaneValue::Accept(gameObject(), "position", pos)) return;
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

glm::quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  Transform* p = parent();
  // World is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

glm::vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major (m[col][row]).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // With this order m[2][1] is -sin(x). Rounding can push it just past 1, where asin gives NaN,
  // hence the clamp.
  float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees, y and z turn about the same axis and only their combination can
    // be recovered. So z is set to 0 and y takes it all: (90, 50, 20) reads back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  return {Wrap360(deg.x), Wrap360(deg.y), Wrap360(deg.z)};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  if (SaneValue::Accept(gameObject(), "rotation", d)) SetLocalRotation(EulerToQuat(d));
}
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) {
  if (SaneValue::Accept(gameObject(), "rotation", d)) SetRotation(EulerToQuat(d));
}

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

void Transform::Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
void Transform::Rotate(const glm::vec3& degrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(localRotation_ * EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
  // The world pose must be read before the move, since it is derived through the old parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  Scene* targetScene = newParent ? newParent->gameObject()->scene() : self->scene();
  GameObject* parentObject = newParent ? newParent->gameObject() : nullptr;
  // A prototype outside every scene has no root list to move to.
  if (!parentObject && !targetScene) return;
  std::unique_ptr<GameObject> owned = self->DetachFromParent();
  if (parentObject) {
    parentObject->children_.push_back(std::move(owned));
  } else {
    targetScene->roots_.push_back(std::move(owned));
  }
  self->parent_ = parentObject;
  self->SetSceneRecursive(targetScene);
  // Must follow the change of parent_, because the world setters convert through the new parent.
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.f);
    // World scale 6 under a parent of scale 2 gives local 3. A zero parent scale can't be divided
    // out, so the world value is stored as it is.
    auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
    SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
  }
  // Needed when the local values are kept: no setter has run then, yet the world pose may have
  // changed.
  Touch();
  OnParentChanged();
  self->RefreshHierarchyActive();
}

std::size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(std::size_t index) const {
  GameObject* g = gameObject();
  return index < g->childCount() ? g->child(index)->transform() : nullptr;
}

// Matches one name per level and takes the first child that fits, without backtracking: with two
// children named "A", "A/B" looks only in the first. Inactive children count; those being
// destroyed don't.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (std::size_t i = 0; i < cur->childCount(); ++i) {
      Transform* c = cur->GetChild(i);
      if (c->gameObject()->name() == part && !c->gameObject()->destroying()) {
        next = c;
        break;
      }
    }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  auto& list = self->parent() ? self->parent()->children_ : self->scene()->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  if (!self->parent() && !self->scene()) return;
  auto& list = self->parent() ? self->parent()->children_ : self->scene()->roots_;
  int from = GetSiblingIndex();
  // The target is the final index: moving A from 0 to 2 in [A, B, C, D] erases it and inserts at
  // 2, giving [B, C, A, D]. Out-of-range values go to the nearest end.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(item));
  Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

void Transform::RegisterType(TypeRegistry& registry) {
  registry.Register<Transform, Component>("Transform");
}

}  // namespace engine

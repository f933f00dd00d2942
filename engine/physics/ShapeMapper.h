#pragma once
// Maps a collider's local shape coordinates into the frame of the body that carries
// it: through the collider's full world matrix (so the object's lossy scale, a
// negative x for a mirrored object, and its pose relative to a parent body all apply)
// and back by the body's rigid pose. Built from transforms, not from Box2D bodies, so a
// transform moved by code but not yet pushed still gives the right relative pose.
#include <box2d/b2_math.h>

#include <glm/glm.hpp>

namespace engine {

class Transform;

class ShapeMapper {
 public:
  ShapeMapper() = default;
  ShapeMapper(const Transform& collider, const Transform& bodyFrame);

  // A point of the collider's local plane (metres before scaling) in body coordinates.
  b2Vec2 Map(glm::vec2 local) const;
  // Lengths scale by the larger of |scale x| and |scale y| (used for circle radii).
  float RadiusScale() const;
  // Whether the mapping changed since `other` was taken (the collider moved inside
  // its body, or a scale changed): then the shapes must be rebuilt.
  bool Differs(const ShapeMapper& other) const;

 private:
  glm::vec2 origin_{0.f};  // images of (0,0), (1,0), (0,1): the whole affine map
  glm::vec2 axisX_{0.f};
  glm::vec2 axisY_{0.f};
};

}  // namespace engine

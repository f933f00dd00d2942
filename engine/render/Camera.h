#pragma once
// Orthographic 2D camera. It sits at its transform's position, looks along its
// local +z (world +z when unrotated) and may be rotated freely: a roll of 180
// degrees about z shows the world upside down. The view is 2 * orthographicSize
// world units tall and aspect times that wide, over the whole screen.
//
// Screen points are pixels with the origin at the bottom-left, y up; their z is the
// distance in world units in front of the camera (along its forward axis).
// Cameras draw in ascending depth; the first to draw usually clears.
#include <glm/glm.hpp>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/PixelImage.h"

namespace engine {

class TypeRegistry;

class Camera : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  float orthographicSize = 5.f;  // half the view height, world units
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  float depth = 0.f;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  int cullingMask = -1;  // bit per object layer; objects on cleared bits are not drawn

  // The enabled camera tagged "MainCamera", else the first enabled one; null if none.
  static Camera* main();
  // Every enabled camera, in ascending depth (ties: the order they were enabled).
  static std::vector<Camera*> allCameras();

  // Screen size this camera renders to: the Screen, or the target while rendering
  // into a texture.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Camera-local coordinates (x right, y up, z forward) of a world point.
  glm::vec3 WorldToCameraPoint(const glm::vec3& world) const;
  bool Culls(int objectLayer) const { return (cullingMask & (1 << (objectLayer & 31))) == 0; }

  // Renders this camera alone, now, into an offscreen texture of the given size
  // (0: the screen size) and returns its pixels. Empty without a RenderSystem.
  PixelImage RenderToTexture(int width = 0, int height = 0);

  // While rendering to a target of another size (RenderSystem use).
  void SetTargetSize(glm::ivec2 size) { targetSize_ = size; }

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::ivec2 targetSize_{0, 0};
  std::uint64_t enableSerial_ = 0;
};

}  // namespace engine

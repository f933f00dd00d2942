/*
 * Keeps the list of enabled cameras and converts points between world, camera and screen space.
 * OnEnable and OnDisable maintain one static list; allCameras filters it by state and engine and
 * sorts it, and main picks from that result. The screen conversions rest on pixelsPerUnit and the
 * pixel size, which follow the render target while one is set and the Screen otherwise.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
std::uint64_t nextSerial = 1;

// Cameras of other engines (tests may nest them) are not ours to use.
bool InCurrentEngine(const Camera* c) {
  // A camera without a scene, or any camera while no SceneManager is current, counts as ours.
  if (!SceneManager::HasCurrent() || !c->gameObject() || !c->gameObject()->scene()) return true;
  return c->gameObject()->scene()->manager() == &SceneManager::Current();
}
}  // namespace

// Also removes a camera destroyed without OnDisable, which would otherwise leave a dangling
// pointer in the list.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
  // A new serial on each enable moves a re-enabled camera behind others of equal depth.
  enableSerial_ = nextSerial++;
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end())
    Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : allCameras()) {
    if (c->gameObject()->tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Enabled()) {
    if (c->isActiveAndEnabled() && InCurrentEngine(c)) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
}

int Camera::pixelWidth() const { return targetSize_.x > 0 ? targetSize_.x : Screen::width(); }
int Camera::pixelHeight() const { return targetSize_.y > 0 ? targetSize_.y : Screen::height(); }
float Camera::aspect() const {
  return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight())
                           : 1.f;
}
// With a height of 600 and an orthographicSize of 5 the view is 10 units tall, so one unit is 60
// pixels.
float Camera::pixelsPerUnit() const {
  return orthographicSize > 0.f ? static_cast<float>(pixelHeight()) / (2.f * orthographicSize)
                                : 1.f;
}

glm::vec3 Camera::WorldToCameraPoint(const glm::vec3& world) const {
  Transform* t = transform();
  if (!t) return world;
  // Undoes the translation first, then the rotation; ScreenToWorldPoint applies them in the
  // opposite order.
  return glm::inverse(t->rotation()) * (world - t->position());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 local = WorldToCameraPoint(world);
  float ppu = pixelsPerUnit();
  // The camera's own position lands at the screen centre: at 60 pixels per unit on 800x600, local
  // (1, 2) becomes (460, 420).
  return {local.x * ppu + pixelWidth() * 0.5f, local.y * ppu + pixelHeight() * 0.5f, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  float ppu = pixelsPerUnit();
  glm::vec3 local{(screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu,
                  screen.z};
  Transform* t = transform();
  if (!t) return local;
  return t->position() + t->rotation() * local;
}

PixelImage Camera::RenderToTexture(int width, int height) {
  RenderSystem* rs = RenderSystem::Find();
  if (!rs || !rs->ok()) return {};
  return rs->RenderCameraToPixels(*this, width, height);
}

void Camera::RegisterType(TypeRegistry& registry) {
  registry.Register<Camera, Behaviour>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine

#pragma once
// The player's comfort settings on the play screen's steering buttons: their size,
// their opacity and the left-handed layout (jump on the left, walking on the right:
// each mirrored across the screen, left still left of right). On screens wider than
// the canvas's reference (16:9) the buttons keep the size and the distance from their
// corner that they have there in pixels, instead of growing with the canvas, so they
// stay below the ground line every level stands the character on. Applied after every frame's
// updates and taken off before the next, so the screen's own code (the levels' layout changes)
// always sees and moves the authored layout.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class RectTransform;
class CanvasScaler;
}  // namespace engine

class PlayButtonComfort : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::vector<engine::Ref<engine::GameObject>> buttons;  // left, right, jump

  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  // What the buttons' size and offset are multiplied by on a screen: 1 up to the
  // reference aspect, less on wider screens (0.906 at 19.5:9 with the game's canvas).
  static float WideScreenFit(const engine::CanvasScaler& scaler, glm::vec2 screenPixels);

 private:
  struct Authored {
    engine::Ref<engine::GameObject> button;
    glm::vec3 scale{1.f};
    glm::vec2 shift{0.f};  // what the wide-screen fit added to its anchored position
    bool mirrored = false;
    std::vector<float> alphas;  // of every graphic under the button, in order
  };

  void Apply();
  float WideScreenFitHere() const;
  static void FitToNearestCorner(engine::RectTransform& rect, float fit);
  void TakeOff();
  void MirrorAll();
  static void Mirror(engine::RectTransform& rect);
  static void SwapPlaces(engine::RectTransform& a, engine::RectTransform& b);

  std::vector<Authored> applied_;
};

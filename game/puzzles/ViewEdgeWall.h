#pragma once
// On a side wall: keeps what the widest authored view (16:9) shows of it on wider or
// narrower screens, 0.01 s after Start (so the camera has measured the screen). A wall
// that 16:9 does not show (a boundary past the view's side edge) moves out to just
// beyond the current view edge when that edge would reveal it, so the scenery reaches
// the screen edge; a wall that 16:9 shows reaching past its edge widens outwards, its
// inner face kept, until it reaches past the current edge too. Walls standing across
// the middle or wholly inside the 16:9 view are left alone, and so is every wall on
// the screens where it already reaches past (or stays beyond) the edge.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ViewEdgeWall : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kDelaySeconds = 0.01f;
  // How far past the view edge a fitted wall's face stands, so no outline shows.
  static constexpr float kEdgeRoom = 0.05f;

  void Start() override;
  void FitToView();
};

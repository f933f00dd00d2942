/*
 * On each physics step, works out the world rectangle of the view, clamps the unit's x between its
 * sides and then tests for a fall below its bottom. Both checks measure the unit by the same box
 * size and offset, and flags on the level's root can switch single edges off. The sides also hold
 * in the GameOver state, while the fall test runs only in Game, so one fall is not reported again
 * on the next step.
 */
#include "game/flow/KeepInView.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/character/GameCamera.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"
#include "game/flow/OpenViewEdges.h"

namespace {

const OpenViewEdges* LevelOpenEdges(const GameCtrl& ctrl) {
  const GameLevel* level = ctrl.curGameLevel.get();
  return level ? level->gameObject()->GetComponent<OpenViewEdges>() : nullptr;
}

// Half extents and centre offset of the unit's main box, world units.
void UnitBox(UnitMovement& unit, glm::vec2& half, glm::vec2& offset) {
  // Without a box the unit counts as 1 x 1 world unit, centred on its position. No scale or
  // rotation of the transform is applied to the box here.
  half = glm::vec2(0.5f);
  offset = glm::vec2(0.f);
  if (engine::BoxCollider2D* box = unit.C2D()) {
    half = box->size() * 0.5f;
    offset = box->offset();
  }
}

}  // namespace

bool KeepInView::ViewRect(glm::vec2& min, glm::vec2& max) {
  GameCamera* holder = GameCamera::Instance();
  engine::Camera* camera = holder ? holder->curCamera.get() : nullptr;
  if (!camera) return false;
  const glm::vec3 centre = camera->transform()->position();
  const float roll = glm::radians(camera->transform()->eulerAngles().z);
  const float halfH = camera->orthographicSize;
  const float halfW = halfH * camera->aspect();
  const float c = std::fabs(std::cos(roll));
  const float s = std::fabs(std::sin(roll));
  // Half sizes of the upright rectangle around the rolled view: at a roll of 90 degrees with halfW
  // 8 and halfH 5, c is about 0 and s is 1, which gives (5, 8).
  const glm::vec2 half(c * halfW + s * halfH, s * halfW + c * halfH);
  min = glm::vec2(centre) - half;
  max = glm::vec2(centre) + half;
  return true;
}

void KeepInView::FixedUpdate() {
  GameCtrl* ctrl = GameCtrl::Instance();
  auto* unit = GetComponent<UnitMovement>();
  if (!ctrl || !unit || !ctrl->curGameLevel) return;
  if (ctrl->gameState != EGameState::Game && ctrl->gameState != EGameState::GameOver) return;
  glm::vec2 min, max;
  if (!ViewRect(min, max)) return;
  const OpenViewEdges* open = LevelOpenEdges(*ctrl);
  HoldBetweenSides(*unit, open, min, max);
  if (ctrl->gameState == EGameState::Game) LoseOnFall(*unit, open, min);
}

void KeepInView::HoldBetweenSides(UnitMovement& unit, const OpenViewEdges* open, glm::vec2 min,
                                  glm::vec2 max) {
  glm::vec2 half, offset;
  UnitBox(unit, half, offset);
  glm::vec3 pos = transform()->position();
  // These are limits for the transform's position, not for the box's centre, so the offset is
  // taken off: min.x -5, half.x 0.5 and offset.x 0.1 give a left limit of -4.6.
  const float left = min.x + half.x - offset.x;
  const float right = max.x - half.x - offset.x;
  int pushedOut = 0;  // -1 past the left edge, +1 past the right
  if (pos.x < left && !(open && open->left)) {
    pos.x = left;
    pushedOut = -1;
  } else if (pos.x > right && !(open && open->right)) {
    pos.x = right;
    pushedOut = 1;
  }
  if (pushedOut == 0) return;
  transform()->SetPosition(pos);
  if (engine::Rigidbody2D* rig = unit.Rig()) {
    glm::vec2 velocity = rig->velocity();
    // Only speed that points further out is dropped: past the left edge a velocity of -3 gives -3
    // * -1 = 3 and x is stopped, while +3, back into the view, is kept.
    if (velocity.x * static_cast<float>(pushedOut) > 0.f) rig->set_velocity({0.f, velocity.y});
  }
}

void KeepInView::LoseOnFall(UnitMovement& unit, const OpenViewEdges* open, glm::vec2 min) {
  if (open && open->bottom) return;
  glm::vec2 half, offset;
  UnitBox(unit, half, offset);
  const float top = transform()->position().y + offset.y + half.y;
  // With min.y at -5 and the default margin, the top of the box has to be at -5.5 or lower.
  if (top > min.y - fallMargin) return;
  GameCtrl* ctrl = GameCtrl::Instance();
  engine::Log::Info("the unit fell out of the view");
  ctrl->SetGameState(EGameState::GameOver);
  transform()->SetParent(nullptr, true);
  ctrl->GameOver(false, true);
}

void KeepInView::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<KeepInView, engine::Behaviour>("KeepInView")
      .Field("fallMargin", &KeepInView::fallMargin);
}

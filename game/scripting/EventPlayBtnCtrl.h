#pragma once
// Shows or hides the play screen's movement buttons (reached through the game
// controller) during a level. CtrlAllBtn does jump, left, right, in that order.
// The next level load applies that level's button settings again.
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;
class GameObject;
}  // namespace engine

class EventPlayBtnCtrl : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void CtrlJumpBtn(bool show);
  void CtrlLeftBtn(bool show);
  void CtrlRightBtn(bool show);
  void CtrlAllBtn(bool show);

 private:
  enum class Which { Jump, Left, Right };
  void SetShown(Which which, bool show);
};

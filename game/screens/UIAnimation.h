#pragma once
// Stand-in until the screens are built: the animated menu character on the menu
// backdrop. Holds the state GameCtrl::ShowUIBG writes; the animation comes later.
#include "engine/object/Behaviour.h"
#include "game/screens/EUIAnimationState.h"

class UIAnimation : public engine::Behaviour {
 public:
  EUIAnimationState animationState = EUIAnimationState::Idle;
};

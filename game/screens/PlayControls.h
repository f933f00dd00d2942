#pragma once
// What a level's settings ask of the play screen and the unit's controls: the buttons
// shown, whether they react, and the unit's drag, body, collider and jumps. The level
// template's settings (GameLevel) fill it; the play screen applies it.
#include <cstdint>

struct PlayControls {
  bool showLeftButton = true;
  bool showRightButton = true;
  bool showJumpButton = true;
  bool useUICtrl = true;     // false: the play buttons do not react
  bool unitCanDrag = false;  // enables the unit's drag component
  bool unitIsKinematic = false;
  bool useCircleCollider = true;
  bool changePlayBtnPos = false;   // play buttons in their alternative layout
  std::int32_t unitJumpCount = 1;  // chained jumps before landing; 0 disables jumping
};

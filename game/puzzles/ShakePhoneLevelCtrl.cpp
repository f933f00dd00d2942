#include "game/puzzles/ShakePhoneLevelCtrl.h"

void ShakePhoneLevelCtrl::OnShake() {
  for (auto& item : itemList) {
    if (item) item->OnShake();
  }
}

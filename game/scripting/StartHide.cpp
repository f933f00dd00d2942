#include "game/scripting/StartHide.h"

#include "engine/object/GameObject.h"

void StartHide::Start() { gameObject()->SetActive(false); }

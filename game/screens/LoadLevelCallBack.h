#pragma once
// Run by the flow's LoadLevel once the level is placed (switches in the play screen).
// An empty function object is "no callback".
#include <functional>

using LoadLevelCallBack = std::function<void()>;

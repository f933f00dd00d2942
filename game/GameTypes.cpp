/*
 * Hands registration on to one function per game area in a fixed order: ui and sdk first, then
 * flow, screens, characters, scripting, NPCs and puzzles, with toolbox scripting last.
 */
#include "game/GameTypes.h"

#include "game/character/CharacterTypes.h"
#include "game/character/NpcTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/puzzles/PuzzleTypes.h"
#include "game/screens/ScreensTypes.h"
#include "game/scripting/ScriptingTypes.h"
#include "game/scripting/ToolboxScriptingTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"

void RegisterGameTypes() {
  RegisterUiTypes();
  RegisterSdkTypes();
  RegisterFlowTypes();
  RegisterScreensTypes();
  RegisterCharacterTypes();
  RegisterScriptingTypes();
  RegisterNpcTypes();
  RegisterPuzzleTypes();
  RegisterToolboxScriptingTypes();
}

#pragma once
// Registers the puzzle pieces and props that level templates place. Call after
// RegisterScriptingTypes() (L9ClickButton lists press triggers); calling it again
// does nothing.
void RegisterPuzzleTypes();

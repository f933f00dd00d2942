#pragma once
// Registers every game-side class for data files: ui/, sdk/ and the game folders.
// Call after RegisterCoreTypes().
void RegisterGameTypes();

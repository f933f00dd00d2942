#pragma once
// Registers the game's screens and the play screen's touch components.
void RegisterScreensTypes();

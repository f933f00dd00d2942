#pragma once
// Registers the non-player characters' components. Call after RegisterCharacterTypes()
// (NPCMovement's data base is BaseMovement); calling it again does nothing.
void RegisterNpcTypes();

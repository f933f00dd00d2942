#pragma once
// Registers the game-flow classes (GameCtrl, GameLevel, EGameState) with the TypeRegistry.
void RegisterFlowTypes();

/*
 * Names a game state through a switch without default, so compilers can flag a missing case.
 */
#include "game/flow/EGameState.h"

const char* ToString(EGameState state) {
  switch (state) {
    case EGameState::None:
      return "None";
    case EGameState::Menu:
      return "Menu";
    case EGameState::Game:
      return "Game";
    case EGameState::GameOver:
      return "GameOver";
  }
  return "?";
}

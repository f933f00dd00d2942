/*
 * Holds the one provider function that leads screens to the running game flow, and builds level
 * hint keys from the template name.
 */
#include "game/screens/GameFlow.h"

#include <utility>

#include "core/Localization.h"

GameFlow::Provider& GameFlow::CurrentProvider() {
  // A function-local static is built on first use, so SetProvider works even during static
  // initialisation elsewhere.
  static Provider provider;
  return provider;
}

GameFlow* GameFlow::Current() {
  const Provider& provider = CurrentProvider();
  // An empty provider must not be called: std::function would throw, so callers get null until one
  // is installed.
  return provider ? provider() : nullptr;
}

void GameFlow::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }

std::string GameFlow::LevelTip(const std::string& templateName) {
  return Localization::Text("Tip_" + templateName, std::string());
}

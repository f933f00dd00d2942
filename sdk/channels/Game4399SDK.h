#pragma once
// The 4399 adapter: holds the game key and screen orientation for the 4399 SDK,
// which this game does not ship. A single instance, registered when created.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class Game4399SDK : public Singleton<Game4399SDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string gameKey;
  std::int32_t orientation = 0;

  void Awake() override;
  void InitSDK();
};

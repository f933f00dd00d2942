#pragma once
// The GDT adapter: a single instance and nothing more (the GDT network is not part
// of this game).
#include "core/Singleton.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class GdtSDK : public Singleton<GdtSDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Awake() override;
};

#pragma once
// A plain advertisement message panel: the base's wiring only.
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class MessageAdsUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);
};

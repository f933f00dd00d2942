#pragma once
// A panel kept for an age-compliance notice; it adds nothing to its base.
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class FcmPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);
};

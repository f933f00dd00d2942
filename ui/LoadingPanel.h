#pragma once
// Covers the screen while a request runs: Show(tip) shows it on top of its siblings
// with the tip; it goes with the base Hide.
#include <string>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine

class LoadingPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Text> loadingTip;

  using BasePanelUI::Show;
  void Show(const std::string& tip);
};

#pragma once
// One fly tip view: a backdrop and a text that drift along tweenPos for hideTime
// seconds, then hide (running the hide callback, which returns the view to the
// UIManager's idle list).
#include <string>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Image;
class Text;
}  // namespace engine
class TweenPosition;

class MessageTipUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> content;
  engine::Ref<TweenPosition> tweenPos;

  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime);
  // Hides at once, before its time is up (its screen closed).
  void EndNow();
};

#pragma once
// A UI text with clickable link ranges. Each link is a byte range of `text` with its
// own colour and a callback that receives the link's words. Links are drawn in
// their colour; their click areas are the laid-out pieces of the range, so a link
// that wraps onto the next line is clickable on both lines.
//
// Subclasses say which ranges are links: whenever the shown text changes (and when
// first drawn or clicked) the toolkit drops the old ranges and calls AddListeners,
// where a subclass calls AddLink. RemoveListeners is the clean-up hook, called once
// when the component is destroyed. The text is taken as plain text (markup in it
// would shift the ranges); ranges outside the text are ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/IPointerEventFilter.h"
#include "engine/render/Parallelogram.h"
#include "engine/widgets/Text.h"

namespace engine {

class TypeRegistry;

class HyperText : public Text, public IPointerEventFilter {
 public:
  static void RegisterType(TypeRegistry& registry);

  using LinkCallback = std::function<void(const std::string& words)>;
  struct Link {
    std::size_t start = 0;
    std::size_t length = 0;
    Color color;
    LinkCallback onClick;
  };
  // One clickable piece of a link, in screen pixels (origin bottom-left, y up).
  struct LinkArea {
    std::size_t link = 0;  // index into links()
    Parallelogram area;
  };

  // Registers bytes [start, start + length) of the current text; false (nothing
  // registered) for an empty or out-of-range span or a missing callback.
  bool AddLink(int start, int length, Color linkColor, LinkCallback onClick);
  const std::vector<Link>& links();
  std::string LinkWords(std::size_t link) const;
  // The click areas of every link at the current layout.
  std::vector<LinkArea> LinkAreas();
  // The text as drawn: each link wrapped in its colour tag.
  std::string DecoratedText() const;
  // Runs the callback of the link under the point; false when none is there.
  bool ClickAt(glm::vec2 screenPoint);

  void DrawGraphic(Renderer& renderer, float groupAlpha) override;
  bool HandlesPointerEvents() const override { return true; }
  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDestroy() override;

 protected:
  virtual void RemoveListeners() {}
  virtual void AddListeners() {}

 private:
  void RefreshLinksIfTextChanged();
  // Runs `work` with the links' colour tags in the text (drawing, laying out).
  template <typename Work>
  void WithDecoratedText(Work work);

  std::vector<Link> links_;
  std::string linkedText_;
  bool linked_ = false;
};

}  // namespace engine

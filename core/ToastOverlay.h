#pragma once
// Draws the latest desktop toast as a dark box with white text near the bottom of
// the screen, on top of the UI, for kShortSeconds of unscaled time (the length of a
// short Android toast). One overlay object ("ToastOverlay") is made on the first toast
// and survives scene loads. Needs a running scene manager; without one Show does
// nothing.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/render/IRenderLayer.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ToastOverlay : public engine::Behaviour, public engine::IRenderLayer {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kShortSeconds = 2.f;
  static constexpr int kSortKey = 30000;  // above every canvas
  static constexpr int kTextPixels = 36;

  std::string message;
  double hideAt = 0.0;  // unscaled seconds

  static void Show(const std::string& text);
  bool visible() const;

  int sortKey() const override { return kSortKey; }
  void Draw(engine::Renderer& renderer) override;
};

#pragma once
// A sprite asset: a rectangle of a SpriteSource with pixels-per-unit, pivot and
// nine-slice borders. Loaded through Resources::Load<Sprite>("Art/door"), which
// tries "Art/door.svg" then ".png" and reads "Art/door.sprite.json" if present.
// Sizes: rect in source pixels; size() in world units (rect / pixelsPerUnit).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/SpriteSettings.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/UvRect.h"

namespace engine {

class Sprite : public Asset {
 public:
  // The loader Resources uses (registered by RegisterRenderTypes). Null, with the
  // path logged, when the image is missing or the side file malformed.
  static std::shared_ptr<Sprite> Load(const std::string& resourcePath);
  // The whole source as one sprite.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<SpriteSource> source,
                                        const SpriteSettings& settings = {});
  // A part of a source (sprite sheets). rectMin/rectSize in source pixels, from the
  // bottom-left corner of the source.
  static std::shared_ptr<Sprite> CreatePart(std::shared_ptr<SpriteSource> source, glm::vec2 rectMin,
                                            glm::vec2 rectSize,
                                            const SpriteSettings& settings = {});

  const std::shared_ptr<SpriteSource>& source() const { return source_; }
  glm::vec2 rectMin() const { return rectMin_; }
  glm::vec2 rectSize() const { return rectSize_; }
  float pixelsPerUnit() const { return settings_.pixelsPerUnit; }
  glm::vec2 pivot() const { return settings_.pivot; }
  // l, b, r, t in source pixels.
  glm::vec4 border() const { return settings_.border; }
  bool hasBorder() const;
  // Natural size in world units.
  glm::vec2 size() const { return rectSize_ / settings_.pixelsPerUnit; }
  // Texture coordinates of the rect inside its source.
  UvRect uv() const;

 private:
  std::shared_ptr<SpriteSource> source_;
  glm::vec2 rectMin_{0.f, 0.f};
  glm::vec2 rectSize_{0.f, 0.f};
  SpriteSettings settings_;
};

}  // namespace engine

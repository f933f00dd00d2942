/*
 * Builds sprites from an image and its optional side file. Load checks the path, decodes the
 * image, then reads the settings, in that order because the borders are checked against the
 * image's size. Create and CreatePart do the building: Load goes through Create, which passes the
 * whole image as the rect to CreatePart. Failures come back as null, and the ones found in Load
 * itself are logged.
 */
#include "engine/render/Sprite.h"

#include <set>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::shared_ptr<SpriteSource> LoadSource(const std::string& resourcePath) {
  // An .svg that is found settles the choice: if it cannot be decoded, null is returned and the
  // .png is not tried.
  if (auto svg = Resources::ReadText(resourcePath, {".svg"}))
    return SpriteSource::FromSvgText(*svg, resourcePath);
  if (auto png = Resources::ReadText(resourcePath, {".png"}))
    return SpriteSource::FromBitmapBytes(*png, resourcePath);
  return nullptr;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
  if (!Resources::IsSafePath(resourcePath)) {
    Log::Error("Sprite: refused path '{}'", resourcePath);
    return nullptr;
  }
  std::shared_ptr<SpriteSource> source = LoadSource(resourcePath);
  if (!source) {
    // Resources does not cache failures; say it once per path, not once per use.
    static std::set<std::string> reported;
    // insert().second is true only the first time a path goes in, so repeated loads of a missing
    // image log one line.
    if (reported.insert(resourcePath).second) {
      Log::Error("Sprite: no image for '{}' (tried .svg and .png under {})", resourcePath,
                 Resources::root().string());
    }
    return nullptr;
  }
  SpriteSettings settings;
  const std::string sideFile = resourcePath + ".sprite.json";
  if (auto side = Resources::ReadText(resourcePath, {".sprite.json"})) {
    std::string parseError;
    std::optional<nlohmann::json> sideJson = JsonText::Parse(*side, parseError);
    if (!sideJson) {
      Log::Error("Sprite: {}: not valid JSON: {}", sideFile, parseError);
      return nullptr;
    }
    const nlohmann::json& j = *sideJson;
    std::string error;
    // The image size lets Parse reject borders that overlap; a bad side file fails the whole load
    // rather than falling back to defaults.
    auto parsed = SpriteSettings::Parse(j, sideFile, error, source->width(), source->height());
    if (!parsed) {
      Log::Error("Sprite: {}", error);
      return nullptr;
    }
    settings = *parsed;
  }
  auto sprite = Create(std::move(source), settings);
  if (sprite) sprite->set_path(resourcePath);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<SpriteSource> source,
                                       const SpriteSettings& settings) {
  if (!source) return nullptr;
  // Read before the std::move below, which leaves source null.
  glm::vec2 size{static_cast<float>(source->width()), static_cast<float>(source->height())};
  return CreatePart(std::move(source), {0.f, 0.f}, size, settings);
}

std::shared_ptr<Sprite> Sprite::CreatePart(std::shared_ptr<SpriteSource> source, glm::vec2 rectMin,
                                           glm::vec2 rectSize, const SpriteSettings& settings) {
  // pixelsPerUnit must be above 0 because size() divides by it.
  if (!source || rectSize.x <= 0.f || rectSize.y <= 0.f || settings.pixelsPerUnit <= 0.f)
    return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->set_path(source->name());
  sprite->source_ = std::move(source);
  sprite->rectMin_ = rectMin;
  sprite->rectSize_ = rectSize;
  sprite->settings_ = settings;
  return sprite;
}

bool Sprite::hasBorder() const {
  glm::vec4 b = settings_.border;
  return b.x > 0.f || b.y > 0.f || b.z > 0.f || b.w > 0.f;
}

UvRect Sprite::uv() const {
  // For a source 100 pixels high, a rect from y = 20 with height 30 gives 1 - 50/100 = 0.5 and 1 -
  // 20/100 = 0.8 as its vertical coordinates.
  float w = static_cast<float>(source_->width());
  float h = static_cast<float>(source_->height());
  // Rects count from the bottom; texture coordinates from the top.
  return {rectMin_.x / w, 1.f - (rectMin_.y + rectSize_.y) / h, (rectMin_.x + rectSize_.x) / w,
          1.f - rectMin_.y / h};
}

}  // namespace engine

#pragma once
// Values of a sprite's optional side file ("Art/door.sprite.json" next to
// "Art/door.svg"): {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t]}.
// Every key is optional. Border is in source pixels (left, bottom, right, top).
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct SpriteSettings {
  float pixelsPerUnit = 100.f;           // source pixels per world unit, > 0
  glm::vec2 pivot{0.5f, 0.5f};           // fraction of the rect, from bottom-left
  glm::vec4 border{0.f, 0.f, 0.f, 0.f};  // l, b, r, t in source pixels, >= 0

  // Reads and checks a side file's JSON. On a malformed file returns nullopt and
  // sets `error` to a message naming `file` and the offending key. When the image
  // size is known (> 0), borders must fit inside it.
  static std::optional<SpriteSettings> Parse(const nlohmann::json& j, const std::string& file,
                                             std::string& error, int imageWidth = 0,
                                             int imageHeight = 0);
};

}  // namespace engine

/*
 * Turns a side file's JSON into checked settings. Parse fills a local copy that starts from the
 * defaults, so absent keys keep theirs, and the first problem ends the parse with a message and no
 * settings. Unknown keys are errors too, which exposes misspelt ones.
 */
#include "engine/render/SpriteSettings.h"

#include <fmt/format.h>

namespace engine {
namespace {
bool ReadNumbers(const nlohmann::json& j, std::size_t count, float* out) {
  // The length must match exactly. On failure out may be partly written, so callers drop it.
  if (!j.is_array() || j.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

std::optional<SpriteSettings> SpriteSettings::Parse(const nlohmann::json& j,
                                                    const std::string& file, std::string& error,
                                                    int imageWidth, int imageHeight) {
  auto fail = [&](const std::string& why) {
    error = fmt::format("{}: {}", file, why);
    return std::nullopt;
  };
  if (!j.is_object()) return fail("expected an object with pixelsPerUnit, pivot, border");
  SpriteSettings s;
  for (auto& [key, value] : j.items()) {
    if (key == "pixelsPerUnit") {
      // The type test comes first because get<float>() throws on a value such as a string.
      if (!value.is_number() || value.get<float>() <= 0.f)
        return fail("pixelsPerUnit must be a number above 0");
      s.pixelsPerUnit = value.get<float>();
    } else if (key == "pivot") {
      float p[2];
      if (!ReadNumbers(value, 2, p)) return fail("pivot must be [x, y]");
      s.pivot = {p[0], p[1]};
    } else if (key == "border") {
      float b[4];
      if (!ReadNumbers(value, 4, b)) return fail("border must be [left, bottom, right, top]");
      for (float v : b) {
        if (v < 0.f) return fail("border values must not be negative");
      }
      s.border = {b[0], b[1], b[2], b[3]};
    } else {
      return fail(fmt::format("unknown key '{}' (expected pixelsPerUnit, pivot, border)", key));
    }
  }
  // Checked after the loop, on the final border. Left 60 plus right 50 fails on an image 100
  // pixels wide; a sum of exactly 100 passes. A width of 0 skips the test.
  if (imageWidth > 0 && s.border.x + s.border.z > static_cast<float>(imageWidth)) {
    return fail(fmt::format("border left + right ({}) is wider than the image ({} px)",
                            s.border.x + s.border.z, imageWidth));
  }
  if (imageHeight > 0 && s.border.y + s.border.w > static_cast<float>(imageHeight)) {
    return fail(fmt::format("border bottom + top ({}) is taller than the image ({} px)",
                            s.border.y + s.border.w, imageHeight));
  }
  return s;
}

}  // namespace engine

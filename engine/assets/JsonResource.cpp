/*
 * Turns a resource path into parsed JSON by passing the text from Resources::ReadText to
 * JsonText::Parse, and logs either failure so that callers need only test for an empty result.
 */
#include "engine/assets/JsonResource.h"

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"

namespace engine {

std::optional<nlohmann::json> JsonResource::Read(const std::string& resourcePath,
                                                 const std::string& kind) {
  auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) {
    Log::Error("{} {}: no such file", kind, LogText::Quote(resourcePath));
    return std::nullopt;
  }
  std::string error;
  std::optional<nlohmann::json> json = JsonText::Parse(*text, error);
  // JsonText::Parse has filled `error` with the reason whenever it returns nothing.
  if (!json) Log::Error("{}: not valid JSON: {}", FileName(resourcePath), error);
  return json;
}

std::string JsonResource::FileName(const std::string& resourcePath) {
  return resourcePath + ".json";
}

}  // namespace engine

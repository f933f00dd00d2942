/*
 * Turns a text file into a named asset: the loader reads the file, cuts the name out of the path
 * and lets the constructor strip the byte-order mark. RegisterLoader must run before Resources can
 * load this type through it.
 */
#include "core/TextAsset.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "Lang/English" has its slash at index 4, so the name is "English"; a path without a slash is
// returned whole.
std::string LastPathPart(const std::string& resourcePath) {
  std::size_t slash = resourcePath.rfind('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}
}  // namespace

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {
  if (text_.starts_with(kByteOrderMark)) text_.erase(0, kByteOrderMark.size());
}

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& resourcePath) {
  std::optional<std::string> text = engine::Resources::ReadText(resourcePath, {".txt"});
  // Tests for a missing file only; an empty one gives an asset with empty text.
  if (!text) {
    engine::Log::Error("TextAsset: no text file '{}.txt' under the assets folder", resourcePath);
    return nullptr;
  }
  auto asset = std::make_shared<TextAsset>(LastPathPart(resourcePath), std::move(*text));
  asset->set_path(resourcePath);
  return asset;
}

void TextAsset::RegisterLoader() {
  engine::Resources::RegisterLoader<TextAsset>(&TextAsset::LoadResource);
}

void TextAsset::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TextAsset>("TextAsset");
}

#pragma once
// A text file under assets/ as a resource: "Lang/English" is assets/Lang/English.txt.
// name() is the last part of the path ("English"); text() is the file's contents with
// a leading UTF-8 byte-order mark removed.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TextAsset : public engine::Asset {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  TextAsset() = default;
  TextAsset(std::string name, std::string text);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

  // The Resources loader: reads "<path>.txt"; null (logged) when the file is missing.
  static std::shared_ptr<TextAsset> LoadResource(const std::string& resourcePath);
  // Installs LoadResource as the Resources loader for TextAsset.
  static void RegisterLoader();

 private:
  std::string name_;
  std::string text_;
};

/*
 * Teaches Resources to make a Template: the file is loaded, its root moves into a new Template
 * that records the path, and a failed load gives null.
 */
#include "engine/data/DataTypes.h"

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateLoader.h"

namespace engine {

void RegisterDataTypes() {
  Resources::RegisterLoader<Template>([](const std::string& path) -> std::shared_ptr<Template> {
    TemplateLoadResult result = TemplateLoader::LoadFile(path);
    if (!result.ok()) return nullptr;
    auto loaded = std::make_shared<Template>(std::move(result.root));
    loaded->set_path(path);
    return loaded;
  });
}

}  // namespace engine

#include "engine/data/DataTypes.h"

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateLoader.h"

namespace engine {

void RegisterDataTypes() {
  Resources::RegisterLoader<Template>([](const std::string& path) -> std::shared_ptr<Template> {
    TemplateLoadResult r = TemplateLoader::LoadFile(path);
    if (!r.ok()) return nullptr;
    auto t = std::make_shared<Template>(std::move(r.root));
    t->set_path(path);
    return t;
  });
}

}  // namespace engine

/*
 * Makes the render components and their enums known to the type registry by name, and gives
 * Resources a way to load a Sprite from a path. RenderSystem's constructor calls it before it
 * makes anything else.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

// Runs again for each RenderSystem constructed, so whatever is added here must stand being
// registered more than once in a process.
void RegisterRenderTypes() {
  auto& registry = TypeRegistry::Instance();
  // Each string is the enumerator's own spelling. The two are tied together only by these lists: a
  // new enumerator has no name in the registry until it is added here, and the compiler does not
  // point that out.
  registry.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                          {{"Skybox", CameraClearFlags::Skybox},
                                           {"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing}});
  registry.RegisterEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple},
                                                           {"Sliced", SpriteDrawMode::Sliced},
                                                           {"Tiled", SpriteDrawMode::Tiled}});
  registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
  registry.RegisterEnum<TextAlignment>("TextAlignment", {{"Left", TextAlignment::Left},
                                                         {"Center", TextAlignment::Center},
                                                         {"Right", TextAlignment::Right}});
  registry.RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});

  // Each class describes itself to the registry; a new render component needs its call here too.
  Camera::RegisterType(registry);
  WorldRenderer::RegisterType(registry);
  SpriteRenderer::RegisterType(registry);
  TextMesh::RegisterType(registry);

  // A Sprite loader registered earlier is kept, so one installed before the first RenderSystem
  // takes precedence over Sprite::Load.
  if (!Resources::HasLoader(typeid(Sprite))) {
    Resources::RegisterLoader<Sprite>([](const std::string& path) { return Sprite::Load(path); });
  }
}

}  // namespace engine

#include "engine/render/RenderTypes.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RegisterRenderTypes() {
  auto& r = TypeRegistry::Instance();
  r.RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                        {"SolidColor", CameraClearFlags::SolidColor},
                                                        {"Depth", CameraClearFlags::Depth},
                                                        {"Nothing", CameraClearFlags::Nothing}});
  r.RegisterEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple},
                                                    {"Sliced", SpriteDrawMode::Sliced},
                                                    {"Tiled", SpriteDrawMode::Tiled}});
  r.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}});
  r.RegisterEnum<TextAlignment>("TextAlignment", {{"Left", TextAlignment::Left},
                                                  {"Center", TextAlignment::Center},
                                                  {"Right", TextAlignment::Right}});
  r.RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                          {"Bold", FontStyle::Bold},
                                          {"Italic", FontStyle::Italic},
                                          {"BoldAndItalic", FontStyle::BoldAndItalic}});

  r.Register<Camera, Behaviour>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("cullingMask", &Camera::cullingMask);
  r.Register<WorldRenderer, Behaviour>("Renderer")
      .Field("sortingLayerName", &WorldRenderer::sortingLayerName)
      .Field("sortingOrder", &WorldRenderer::sortingOrder);
  r.Register<SpriteRenderer, WorldRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
  r.Register<TextMesh, WorldRenderer>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("fontStyle", &TextMesh::fontStyle)
      .Field("richText", &TextMesh::richText)
      .Field("color", &TextMesh::color)
      .Method("set_text", &TextMesh::set_text);

  if (!Resources::HasLoader(typeid(Sprite))) {
    Resources::RegisterLoader<Sprite>([](const std::string& path) { return Sprite::Load(path); });
  }
}

}  // namespace engine

/*
 * Turns the loaded scenes into one picture per frame, on an SDL window or on a memory surface when
 * headless. The constructor makes the SDL target first and the Renderer last, so a non-null
 * renderer_ tells the other methods that drawing can go ahead. A frame runs from Render or
 * RenderOnce through Draw to RenderScenes, which goes through cameras and then layers while the
 * Renderer records. Both stages search from the front for something opaque that fills the picture
 * and start there. HandleEvent makes the Renderer forget the last frame, or rebuilds what a reset
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {
// Stands in for the display's DPI when there is no window, and also when SDL cannot tell the
// display's value.
constexpr float kHeadlessDpi = 96.f;

// With the other flags (Depth, Nothing) a camera draws over whatever is already there.
bool CameraClears(const Camera& c) {
  return c.clearFlags == CameraClearFlags::SolidColor || c.clearFlags == CameraClearFlags::Skybox;
}

// The GL driver's renderer string names a rasteriser that runs on the CPU (Mesa's
// llvmpipe and softpipe, SwiftShader, Apple's and Microsoft's software paths).
bool IsSoftwareGl(std::string_view rendererName) {
  for (std::string_view cpu :
       {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "GDI Generic"}) {
    // A substring match, because drivers add details around the name: "llvmpipe (LLVM 15, 256
    // bits)" still matches "llvmpipe". An empty name matches nothing, so an unknown driver keeps
    // its GL renderer.
    if (rendererName.find(cpu) != std::string_view::npos) return true;
  }
  return false;
}

// The GL renderer string of the context SDL's OpenGL renderer made current, or "".
std::string CurrentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // Looked up at run time, so this code needs no GL header or direct link to GL. The lookup and
  // the call are only meaningful while a GL context is current.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// A camera whose object is in no scene counts as belonging to whichever manager is being drawn.
bool BelongsTo(const Camera& c, const SceneManager& scenes) {
  return !c.gameObject()->scene() || c.gameObject()->scene()->manager() == &scenes;
}
}  // namespace

// The font path must be set before Font::Default() is asked for. If no SDL renderer can be made,
// renderer_ stays null and ok() reports false; whatever was made by then is released by the
// destructor.
RenderSystem::RenderSystem(RenderSettings settings) : settings_(std::move(settings)) {
  RegisterRenderTypes();  // the Sprite loader, even where the type registry was not set up
  Font::SetDefaultPath(settings_.fontPath);
  font_ = Font::Default();
  bool made = settings_.headless ? CreateHeadless() : CreateWindowed();
  if (!made) return;
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  RefreshScreenSize();
}

RenderSystem::~RenderSystem() {
  renderer_.reset();  // its textures go before the SDL renderer
  // Destroyed before the surface or window it draws into, and the video subsystem goes last, since
  // windows belong to it.
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderSystem* RenderSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().Find<RenderSystem>() : nullptr;
}

bool RenderSystem::CreateHeadless() {
  // Sizes below 1 are raised to 1, so a width of 0 still gives a one-pixel surface.
  int w = std::max(1, settings_.width), h = std::max(1, settings_.height);
  // ARGB8888 is the format SDL's software blitters and fills are fastest in.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Texture::kFormat);
  if (!surface_) {
    Log::Error("Render: cannot make a {}x{} headless surface: {}", w, h, SDL_GetError());
    return false;
  }
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) {
    Log::Error("Render: cannot make the software renderer: {}", SDL_GetError());
    return false;
  }
  return true;
}

// A window placed at (x, y) has its title bar on a display now connected.
bool RenderSystem::OnSomeDisplay(int x, int y) {
  // On a 1920x1080 display at (0, 0) this accepts x from -39 to 1879 and y from 0 to 1039. A
  // negative y is refused there, as the title bar would be above the screen.
  constexpr int kGrip = 40;  // points of the window that must be reachable
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    // A display whose bounds cannot be read is passed over; if none fits, the caller centres the
    // window.
    if (SDL_GetDisplayBounds(i, &b) != 0) continue;
    if (x + kGrip > b.x && x < b.x + b.w - kGrip && y >= b.y && y < b.y + b.h - kGrip) return true;
  }
  return false;
}

bool RenderSystem::CreateWindowed() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Render: SDL video failed to start: {}", SDL_GetError());
    return false;
  }
  // Set as soon as the subsystem has started, so the destructor balances the start even when a
  // later step fails.
  ownsVideo_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before the first texture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (settings_.hasPosition && OnSomeDisplay(settings_.x, settings_.y)) {
    x = settings_.x;
    y = settings_.y;
  }
  window_ = SDL_CreateWindow(settings_.title.c_str(), x, y, std::max(1, settings_.width),
                             std::max(1, settings_.height), flags);
  if (!window_) {
    Log::Error("Render: cannot open the window: {}", SDL_GetError());
    return false;
  }
  // Records the state the window was opened in; ToggleFullscreen works from this flag and does not
  // ask SDL.
  fullscreen_ = settings_.fullscreen;
  SetWindowIcon();
  return CreateWindowRenderer();
}

// Also called after a device reset, so it relies only on window_ and the settings. Tries the
// accelerated renderer first, then the software one.
bool RenderSystem::CreateWindowRenderer() {
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (settings_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, rflags);
  // May replace the renderer, or leave it null when the replacement fails; the null test below
  // then covers both that and a failed first attempt.
  DropSoftwareGl();
  if (!sdlRenderer_) {
    // The software fallback keeps the vsync request too, so a window never presents faster than the
    // display.
    Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    if (settings_.vsync) software |= SDL_RENDERER_PRESENTVSYNC;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, software);
  }
  if (!sdlRenderer_) {
    Log::Error("Render: cannot make a renderer for the window: {}", SDL_GetError());
    return false;
  }
  LogWindowRenderer();
  return true;
}

// OpenGL on a CPU rasteriser costs a core where SDL's own software renderer, drawing
// straight into the window's framebuffer, costs a few percent; a real GPU stays.
void RenderSystem::DropSoftwareGl() {
  // rfind with position 0 is a prefix test: "opengl" and "opengles2" both pass, "metal" or
  // "direct3d11" leave the renderer as it is.
  SDL_RendererInfo info{};
  if (!sdlRenderer_ || SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name ||
      std::string_view(info.name).rfind("opengl", 0) != 0) {
    return;
  }
  // Copied into a string while the context still exists, because the driver's own text may go with
  // the renderer destroyed below.
  const std::string gl = CurrentGlRenderer();
  if (!IsSoftwareGl(gl)) return;
  Log::Info("Render: OpenGL runs on the CPU ({}); drawing with the software renderer instead", gl);
  SDL_DestroyRenderer(sdlRenderer_);
  // Else SDL would present the window's framebuffer through that same GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
  if (settings_.vsync) software |= SDL_RENDERER_PRESENTVSYNC;
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, software);
}

void RenderSystem::SetWindowIcon() {
  if (settings_.windowIcon.empty()) return;
  std::optional<std::string> svg = Resources::ReadText(settings_.windowIcon, {".svg"});
  if (!svg) {
    Log::Warning("Render: no window icon '{}.svg'", settings_.windowIcon);
    return;
  }
  // The stream reads straight from svg's memory without copying it, so svg must outlive rw.
  SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  SDL_Surface* icon =
      rw ? IMG_LoadSizedSVG_RW(rw, RenderSettings::kIconSide, RenderSettings::kIconSide) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not an icon came out.
  if (rw) SDL_RWclose(rw);
  if (!icon) {
    Log::Warning("Render: the window icon '{}' could not be drawn: {}", settings_.windowIcon,
                 IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

void RenderSystem::LogWindowRenderer() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0) return;
  const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  // Taken from what the renderer reports, not from the setting: a driver may turn the vsync
  // request down.
  vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info("Render: window renderer {} ({}, {})", info.name ? info.name : "?",
            accelerated ? "accelerated" : "software", vsyncActive_ ? "vsync" : "no vsync");
}

void RenderSystem::RefreshScreenSize() {
  if (!renderer_) return;
  // The renderer's output size is used rather than the window's, because on a high-DPI display a
  // window of 800 points can be 1600 pixels wide.
  glm::ivec2 size = renderer_->outputSize();
  float dpi = kHeadlessDpi;
  if (window_) {
    float ddpi = 0.f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0.f)
      dpi = ddpi;
  }
  Screen::SetSize(size.x, size.y, dpi);
}

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
  // SortingLayerIndex falls back on "Default", so the list must contain it. {"Back", "Front"}
  // becomes {"Default", "Back", "Front"}, which gives Back index 1; a list that already names
  // Default keeps its own order.
  if (std::find(names.begin(), names.end(), "Default") == names.end())
    names.insert(names.begin(), "Default");
  sortingLayers_ = std::move(names);
  // A name unknown before may be known now, and one still unknown is worth a new warning.
  warnedLayers_.clear();
}

int RenderSystem::SortingLayerIndex(const std::string& name) {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  if (it != sortingLayers_.end()) return static_cast<int>(it - sortingLayers_.begin());
  if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
    // Remembered so that a renderer with a misspelt layer does not log on every frame.
    warnedLayers_.push_back(name);
    Log::Warning("Render: unknown sorting layer '{}', drawn as Default", name);
  }
  // The recursion ends after one step, because "Default" is in the list from the start and
  // SetSortingLayers keeps it there.
  return SortingLayerIndex("Default");
}

void RenderSystem::Render(Engine& engine) {
  // A window passes whatever renderEveryFrame says; headless with it off, frames come from
  // RenderOnce instead.
  if (!ok() || (!settings_.renderEveryFrame && !window_)) return;
  Draw(engine);
}

// A frame equal to the one already drawn is neither drawn nor presented: a still
// screen costs no drawing (the target, surface or window, still shows it).
void RenderSystem::Draw(Engine& engine) {
  // RenderScenes has to run between these two calls: FinishRecording's result decides whether the
  // window is presented.
  renderer_->BeginRecording();
  RenderScenes(engine.scenes());
  const bool drawn = renderer_->FinishRecording();
  if (window_ && drawn) SDL_RenderPresent(sdlRenderer_);
}

void RenderSystem::RenderOnce() {
  if (!ok() || !Engine::HasCurrent()) return;
  Draw(Engine::Current());
}

void RenderSystem::RenderScenes(SceneManager& scenes) {
  if (!ok()) return;
  // Read anew each frame, before layers and cameras run, so that they see the current size in
  // Screen.
  RefreshScreenSize();
  renderer_->BeginFrame();
  std::vector<IRenderLayer*> layers = CollectLayers(scenes);
  // What a layer painting the whole screen hides is not drawn (the world and screens
  // behind a full-screen ad).
  const glm::vec2 screen(renderer_->outputSize());
  // Walks down from the topmost layer. With three layers of which the middle one covers the
  // screen, first stops at 2 and the else branch lowers it to 1, so layers 1 and 2 are drawn and
  // layer 0 and the world are not.
  std::size_t first = layers.size();
  while (first > 0 && !layers[first - 1]->CoversScreen(screen)) --first;
  if (first == 0) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::erase_if(cameras, [&](Camera* c) { return !BelongsTo(*c, scenes); });
    // Without a camera, or when the first one does not clear, the frame would otherwise begin with
    // pixels left from earlier drawing.
    if (cameras.empty() || !CameraClears(*cameras.front())) renderer_->Clear(Color::Black());
    for (Camera* camera : cameras) DrawCamera(scenes, *camera);
  } else {
    // The search stopped one past the covering layer; step back so that it is drawn too.
    --first;
  }
  for (std::size_t i = first; i < layers.size(); ++i) {
    layers[i]->Draw(*renderer_);
    while (renderer_->isClipping())
      renderer_->PopClipRect();  // a layer's unbalanced clip ends with it
  }
}

// Gathers every active renderer on the object layers the camera does not cull, then sorts by
// sorting layer, order, distance and finally the order found. Being out of view does not exclude a
// renderer here.
std::vector<WorldRenderer*> RenderSystem::CollectDrawOrder(SceneManager& scenes,
                                                           const Camera& camera) {
  struct Entry {
    WorldRenderer* renderer;
    int layer;
    int order;
    float distance;
    std::size_t index;
  };
  std::vector<Entry> entries;
  scenes.ForEachObject([&](GameObject& object) {
    if (camera.Culls(object.layer())) return;
    for (auto& component : object.components()) {
      auto* renderer = dynamic_cast<WorldRenderer*>(component.get());
      if (!renderer || !renderer->isActiveAndEnabled()) continue;
      // Depth along the camera's view, measured at the object's position; several renderers on one
      // object share it and are told apart by index.
      float distance = camera.WorldToCameraPoint(object.transform()->position()).z;
      entries.push_back({renderer, SortingLayerIndex(renderer->sortingLayerName),
                         renderer->sortingOrder, distance, entries.size()});
    }
  });
  // Layer outranks order: layer 0 with order 5 is drawn before layer 1 with order -3. The index
  // settles full ties, so std::sort, which is not stable, still gives the same order each frame
  // and equal sprites do not flicker.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;  // farther first
    return a.index < b.index;
  });
  std::vector<WorldRenderer*> ordered;
  ordered.reserve(entries.size());
  for (auto& e : entries) ordered.push_back(e.renderer);
  return ordered;
}

void RenderSystem::DrawCamera(SceneManager& scenes, Camera& camera) {
  std::vector<WorldRenderer*> order = CollectDrawOrder(scenes, camera);
  // What an opaque full-view draw hides is not drawn (a level's sky over the scene's).
  std::size_t first = order.size();
  while (first > 0 && !order[first - 1]->CoversView(*renderer_, camera)) --first;
  // A draw that covers the view also makes the clear needless, so the background is cleared only
  // when none was found.
  if (first > 0) {
    --first;
  } else if (CameraClears(camera)) {
    renderer_->Clear(camera.backgroundColor);
  }
  for (std::size_t i = first; i < order.size(); ++i) order[i]->Draw(*renderer_, camera);
}

std::vector<IRenderLayer*> RenderSystem::CollectLayers(SceneManager& scenes) {
  std::vector<IRenderLayer*> layers;
  scenes.ForEachObject([&](GameObject& g) {
    for (auto& c : g.components()) {
      auto* layer = dynamic_cast<IRenderLayer*>(c.get());
      if (layer && c->isActiveAndEnabled()) layers.push_back(layer);
    }
  });
  // Added layers go after the found ones, and the stable sort keeps that order, so at equal
  // sortKey an added layer is drawn on top.
  layers.insert(layers.end(), extraLayers_.begin(), extraLayers_.end());
  std::stable_sort(layers.begin(), layers.end(),
                   [](IRenderLayer* a, IRenderLayer* b) { return a->sortKey() < b->sortKey(); });
  return layers;
}

void RenderSystem::AddLayer(IRenderLayer* layer) {
  // Null and repeated layers are ignored, so adding a layer twice does not draw it twice. The
  // pointer is borrowed, never deleted here.
  if (layer && std::find(extraLayers_.begin(), extraLayers_.end(), layer) == extraLayers_.end()) {
    extraLayers_.push_back(layer);
  }
}

void RenderSystem::RemoveLayer(IRenderLayer* layer) { std::erase(extraLayers_, layer); }

// Needs a current engine, whose scenes it draws. A width or height of 0 or less takes the
// screen's; on failure the image comes back empty.
PixelImage RenderSystem::RenderCameraToPixels(Camera& camera, int width, int height) {
  PixelImage image;
  if (!ok()) return image;
  if (width <= 0) width = Screen::width();
  if (height <= 0) height = Screen::height();
  SDL_Texture* target = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target || SDL_SetRenderTarget(sdlRenderer_, target) != 0) {
    Log::Error("Render: cannot render camera '{}' to a {}x{} texture: {}",
               camera.gameObject()->name(), width, height, SDL_GetError());
    if (target) SDL_DestroyTexture(target);
    return image;
  }
  // While the texture is the target, the Renderer and the camera must both work with its size
  // instead of the screen's; both are set back after the pixels are read.
  renderer_->outputHeight_ = static_cast<float>(height);
  camera.SetTargetSize({width, height});
  // Starts transparent, so with a camera that does not clear, pixels nothing drew on stay
  // transparent.
  renderer_->Clear(Color::Clear());
  DrawCamera(Engine::Current().scenes(), camera);
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // RGBA32 means bytes in R, G, B, A order on any machine, as PixelImage expects. Rows are packed:
  // a width of 100 gives a pitch of 400 bytes. This must come before the target is switched back.
  SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4);
  camera.SetTargetSize({0, 0});
  SDL_SetRenderTarget(sdlRenderer_, nullptr);
  SDL_DestroyTexture(target);
  renderer_->outputHeight_ = static_cast<float>(renderer_->outputSize().y);
  return image;
}

PixelImage RenderSystem::ReadPixels() {
  PixelImage image;
  if (!ok()) return image;
  // Frames drawn on request: whoever reads the frame asks for it.
  if (!settings_.renderEveryFrame && !window_) RenderOnce();
  glm::ivec2 size = renderer_->outputSize();
  image.width = size.x;
  image.height = size.y;
  // Widened to size_t before multiplying, so a large frame cannot overflow int; 1920x1080 takes
  // 8,294,400 bytes.
  image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           size.x * 4) != 0) {
    Log::Error("Render: cannot read the frame back: {}", SDL_GetError());
    // A fresh empty image, not the sized one, so that callers such as SavePNG can tell failure by
    // empty().
    return {};
  }
  return image;
}

bool RenderSystem::SavePNG(const std::string& path) {
  PixelImage image = ReadPixels();
  if (image.empty()) return false;
  // The surface borrows image's pixels, so image has to stay alive until the surface is freed.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height,
                                                      32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!saved) Log::Error("Render: cannot write '{}': {}", path, IMG_GetError());
  if (s) SDL_FreeSurface(s);
  return saved;
}

bool RenderSystem::HandleEvent(const SDL_Event& event) {
  // Tested ahead of the window events, as a reset carries no window to match and applies headless
  // too.
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    RecoverFromReset(event.type == SDL_RENDER_DEVICE_RESET);
    return true;
  }
  if (event.type == SDL_WINDOWEVENT && window_ &&
      event.window.windowID == SDL_GetWindowID(window_)) {
    // Exposed, resized, restored: the window may no longer show the last frame.
    if (renderer_) renderer_->ForgetDrawnFrame();
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        event.window.event == SDL_WINDOWEVENT_RESIZED) {
      RefreshScreenSize();
      return true;
    }
    // The frame is marked for redrawing, but the event is reported unused so that others can still
    // act on it.
    return false;
  }
  // Key repeats are skipped; otherwise holding F11 would flip the mode back and forth.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    SDL_Keycode key = event.key.keysym.sym;
    bool altEnter =
        (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
    if (key == SDLK_F11 || altEnter) {
      ToggleFullscreen();
      return true;
    }
  }
  return false;
}

void RenderSystem::RecoverFromReset(bool deviceLost) {
  if (!renderer_) return;
  Log::Warning("Render: the {} was reset; every cached texture is dropped and made again",
               deviceLost ? "drawing device" : "set of render targets");
  // After a targets reset the SDL renderer still works and only the textures need making again.
  // Headless there is no window to make a new renderer for, so it stops here as well.
  if (!deviceLost || !window_) {
    renderer_->DropTextures();
    return;
  }
  // The old renderer's own state (its shaders) died with the device: a new one, with
  // the textures let go while the old one still exists.
  renderer_->DropTextures();
  SDL_DestroyRenderer(sdlRenderer_);
  // Leaves no dangling pointer for the destructor to destroy a second time.
  sdlRenderer_ = nullptr;
  if (!CreateWindowRenderer()) {
    Log::Error("Render: no renderer could be made again after the reset; nothing more is drawn");
    // ok() is false from here on, so later frames and reads return early.
    renderer_.reset();
    return;
  }
  // Hands the new SDL renderer to the same Renderer object, so references obtained from renderer()
  // stay valid.
  renderer_->DropTextures(sdlRenderer_);
  RefreshScreenSize();
}

void RenderSystem::ToggleFullscreen() {
  if (!window_) return;
  bool wanted = !fullscreen_;
  // Desktop fullscreen keeps the display's mode and fits the window to it; 0 means windowed again.
  // The flag changes only after SDL has succeeded, so it still matches the window after a failure.
  if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("Render: cannot switch fullscreen: {}", SDL_GetError());
    return;
  }
  fullscreen_ = wanted;
  RefreshScreenSize();
}

}  // namespace engine

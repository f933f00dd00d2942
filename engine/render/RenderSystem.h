#pragma once
// Draws every frame (the Render phase): cameras in ascending depth, each drawing the
// world renderers it sees in sorting order, then the screen-space layers on top.
//
//   engine.Add<RenderSystem>(RenderSettings{.headless = true, .width = 1920, .height = 1080});
//
// How a UI canvas (or any overlay) plugs in: make the component also derive from
// IRenderLayer (sortKey() and Draw(Renderer&)). Each frame the RenderSystem finds
// every enabled, active component that is an IRenderLayer in the loaded scenes and
// calls Draw after the world, in ascending sortKey; nothing needs registering, and a
// destroyed or disabled canvas simply stops being found. Layers that are not
// components (an overlay owned by a subsystem) call AddLayer/RemoveLayer; they must
// be removed before they die. Draw receives the Renderer: screen pixels, origin
// bottom-left, y up; Screen::width()/height() is the full screen.
//
// Window events: the input system hands SDL events to HandleEvent (window resize,
// F11 and Alt+Enter toggle fullscreen); ToggleFullscreen can also be called directly.
// A render reset (SDL_RENDER_TARGETS_RESET; SDL_RENDER_DEVICE_RESET, which the
// browser build also raises when its WebGL context comes back after a loss) drops
// every cached texture, and on a device reset makes the window's renderer again, so
// the next frame draws everything anew; it is logged.
// Headless, one code path draws into a software surface; SavePNG/ReadPixels capture it.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/render/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class IRenderLayer;
class SceneManager;
class WorldRenderer;

class RenderSystem : public Subsystem {
 public:
  explicit RenderSystem(RenderSettings settings = {});
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The render system of the current engine, or null.
  static RenderSystem* Find();

  // False when SDL could not make the window or renderer (logged); drawing is then skipped.
  bool ok() const { return renderer_ != nullptr; }
  // The window's renderer presents on the display's vertical sync (known once the
  // window is made; false headless).
  bool vsyncActive() const { return vsyncActive_; }
  bool headless() const { return settings_.headless; }
  Renderer& renderer() { return *renderer_; }
  Font& font() { return *font_; }
  const std::shared_ptr<Font>& fontPtr() const { return font_; }
  SDL_Window* window() const { return window_; }

  bool developmentMode() const { return settings_.developmentMode; }
  void set_developmentMode(bool on) { settings_.developmentMode = on; }

  // Sorting layers, back to front. "Default" is always present (first unless listed).
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  // Index of a sorting layer; unknown names count as "Default" (warned once each).
  int SortingLayerIndex(const std::string& name);

  // The engine's per-frame render step: draws (and presents) the frame, unless frames
  // are drawn on request only (RenderSettings::renderEveryFrame off, headless).
  void Render(Engine& engine) override;
  // Draws one frame of the current engine's scenes now, whatever the setting.
  void RenderOnce();
  void RenderScenes(SceneManager& scenes);

  // The world renderers `camera` draws, in draw order (also used by tests).
  std::vector<WorldRenderer*> CollectDrawOrder(SceneManager& scenes, const Camera& camera);
  // Renders one camera alone into an offscreen texture and reads it back.
  PixelImage RenderCameraToPixels(Camera& camera, int width, int height);

  void AddLayer(IRenderLayer* layer);
  void RemoveLayer(IRenderLayer* layer);

  // The last frame's pixels (read from the window or surface).
  PixelImage ReadPixels();
  // Writes the last frame as PNG; false (logged with the path) on failure.
  bool SavePNG(const std::string& path);

  // Window handling (windowed only; harmless headless). True when the event was used.
  bool HandleEvent(const SDL_Event& event);
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Re-reads the output size into Screen (after a resize).
  void RefreshScreenSize();

 private:
  void Draw(Engine& engine);
  bool CreateHeadless();
  bool CreateWindowed();
  bool CreateWindowRenderer();
  void LogWindowRenderer();
  // Replaces an OpenGL renderer on a CPU rasteriser by the software one (logged).
  void DropSoftwareGl();
  // The desktop shows it in the title bar and the task switcher (_NET_WM_ICON on X11).
  void SetWindowIcon();
  void RecoverFromReset(bool deviceLost);
  static bool OnSomeDisplay(int x, int y);
  void DrawCamera(SceneManager& scenes, Camera& camera);
  // The screen-space layers to draw this frame, in drawing order.
  std::vector<IRenderLayer*> CollectLayers(SceneManager& scenes);

  RenderSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<Font> font_;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<std::string> warnedLayers_;
  std::vector<IRenderLayer*> extraLayers_;
  bool fullscreen_ = false;
  bool ownsVideo_ = false;
  bool vsyncActive_ = false;
};

}  // namespace engine

#pragma once
// Drawing API over one SDL_Renderer, used by world renderers and UI layers alike.
// Every coordinate is in screen pixels with the origin at the bottom-left and y up
// (the same space as Camera::WorldToScreenPoint and pointer positions); the
// Renderer flips to SDL's top-down space itself. Unrotated quads are drawn as SDL
// rectangle copies and fills (fast blits on the software renderer); rotated or sheared
// ones as triangles through SDL_RenderGeometry. Everything is alpha-blended.
//
// Owns the texture caches of its SDL_Renderer (sprites, nine-slices, baked copies,
// fills, text lines) and the TextureBudget they share: its frame clock and byte
// budget are the one rule of them all.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Color.h"
#include "engine/object/RectTransform.h"
#include "engine/render/BakedCopyCache.h"
#include "engine/render/FillCache.h"
#include "engine/render/Font.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/NineSliceCache.h"
#include "engine/render/Parallelogram.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLineCache.h"
#include "engine/render/TextureBudget.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UvRect.h"
#include "engine/render/Vertex2D.h"

namespace engine {

class Renderer {
 public:
  // Does not own `sdl`; must be destroyed before it.
  explicit Renderer(SDL_Renderer* sdl);

  SDL_Renderer* sdl() const { return sdl_; }
  // Pixel size of the current target (window drawable, surface or render texture).
  glm::ivec2 outputSize() const;
  // Drops every cached texture (sprites, nine-slices, baked copies, text lines, the
  // fill), so each is made again when next drawn; given a replacement, the caches
  // make them with that SDL renderer from then on (the old one's device was lost).
  void DropTextures(SDL_Renderer* replacement = nullptr);
  // Textures held by the caches (tests).
  std::size_t cachedTextures() const;
  // Starts a frame of the caches' clock (RenderSystem calls it once per frame).
  void BeginFrame();

  // Holds the frame's draws back until FinishRecording, which draws them only when
  // they differ from the last frame drawn on this target (or `force`): true when it
  // drew. A frame that is not drawn leaves the target as it was, which is that same
  // picture, and keeps the last frame's statistics.
  void BeginRecording();
  bool FinishRecording(bool force = false);
  bool recording() const { return recording_; }
  // The target no longer shows the last frame drawn (a window exposed or resized).
  void ForgetDrawnFrame() { drawnFrame_.reset(); }
  // Frames FinishRecording left undrawn, since the start.
  std::uint64_t framesSkipped() const { return framesSkipped_; }

  void Clear(Color color);

  // Raw triangles; `texture` may be null for flat colour. Indices may be empty
  // (then every three vertices make a triangle).
  void DrawTriangles(SDL_Texture* texture, std::span<const Vertex2D> vertices,
                     std::span<const int> indices = {});
  // A part of a texture stretched over a parallelogram (uv v0 is the top of the image,
  // drawn at the parallelogram's v = 1 edge).
  void DrawTexture(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv, Color tint);
  void FillParallelogram(const Parallelogram& where, Color color);
  void FillRect(const Rect& rect, Color color);
  void DrawRectOutline(const Rect& rect, Color color, float thickness = 1.f);

  // Texture of a sprite's source good for `pixelScale` screen pixels per source pixel.
  const Texture* SpriteTexture(const Sprite& sprite, float pixelScale);
  // Whether the sprite's texture, as last made, has no transparent pixel (false when
  // it has not been drawn yet).
  bool DrawsOpaque(const Sprite& sprite) const { return textures_.IsOpaque(*sprite.source()); }
  // Whether `where` covers the whole target (or clip), a pixel to spare.
  bool CoversView(const Parallelogram& where) const;
  // The whole sprite stretched over `where`.
  void DrawSprite(const Sprite& sprite, const Parallelogram& where, Color tint);
  // Nine-slice: corners keep their size, edges and centre stretch. `whereSizeInSourcePixels`
  // says how large `where` is measured in the sprite's source pixels (for a world sprite:
  // size in world units * pixelsPerUnit), which fixes how large the borders appear.
  // Borders larger than the target shrink proportionally.
  void DrawSlicedSprite(const Sprite& sprite, const Parallelogram& where,
                        glm::vec2 whereSizeInSourcePixels, Color tint);

  // A laid-out text. `topLeft` is where the layout box's top-left corner goes; one
  // layout pixel along x is `unitX` on screen and one layout pixel down is `unitDown`
  // (upright, unscaled text: unitX = (1,0), unitDown = (0,-1)). Pieces without their
  // own colour take `color`; every piece's alpha is multiplied by color.a.
  void DrawText(const TextLayout& layout, Font& font, glm::vec2 topLeft, glm::vec2 unitX,
                glm::vec2 unitDown, Color color);
  // One upright line of plain text, its top-left corner at `topLeft`.
  void DrawTextLine(std::string_view text, Font& font, int pixelSize, FontStyle style,
                    glm::vec2 topLeft, Color color);

  // Clipping to screen rectangles (intersected with the enclosing clip). Every push
  // needs its pop within the same frame.
  void PushClipRect(const Rect& rect);
  void PopClipRect();
  bool isClipping() const { return recording_ ? recordedClips_ > 0 : !clips_.empty(); }

  // What the last and the current frame drew: for benchmarks and for finding slow draws.
  struct FrameStats {
    int draws = 0;             // quads and triangle lists
    int scaledCopies = 0;      // rectangle copies that had to scale
    int rotatedCopies = 0;     // rotated rectangles drawn by SDL's rotating copy
    int triangleDraws = 0;     // sheared (or otherwise not rectangular) draws
    double coveredPixels = 0;  // drawn area inside the target, overlaps counted again
  };
  const FrameStats& lastFrameStats() const { return lastStats_; }

  TextureCache& textures() { return textures_; }
  const BakedCopyCache& bakedCopies() const { return baked_; }
  const NineSliceCache& slices() const { return slices_; }
  TextLineCache& textLines() { return textLines_; }
  const TextureBudget& textureBudget() const { return budget_; }

 private:
  void ApplyClip();
  // The current clip (or the whole target) in SDL's pixels, y down, whole pixels outward.
  SDL_Rect ClipOnScreen() const;
  // A new transparent target texture of `size` with `draw` drawn into it (its pixel
  // coordinates and the frame's statistics are the target's meanwhile); empty when
  // SDL cannot make one.
  Texture DrawIntoNewTarget(glm::ivec2 size, const std::function<void()>& draw);
  void DrawSliceCells(const Sprite& sprite, const Texture& tex, const Parallelogram& where,
                      glm::vec2 whereSize, Color tint);
  void DrawSliceCell(SDL_Texture* texture, const Parallelogram& cell, const UvRect& uv, Color tint);
  // The drawing primitives as they reach SDL; while recording, the public ones and
  // DrawSliceCell are held back and run later through these.
  void DrawTrianglesNow(SDL_Texture* texture, std::span<const Vertex2D> vertices,
                        std::span<const int> indices);
  void DrawTextureNow(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                      Color tint);
  void DrawQuadTriangles(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                         Color tint);
  void PushClipRectNow(const Rect& rect);
  // While recording and drawing into the frame's own target (not a texture being made).
  bool Deferring() const { return recording_ && intoTarget_ == 0; }
  // The part of a sliced sprite's composition the view shows, in `key`, and where it
  // is drawn, when the view shows too little of it to compose it whole.
  void ShownSlicePart(const Parallelogram& where, NineSliceCache::Key& key,
                      Parallelogram& drawnAt) const;
  const Texture* ComposeSliced(const Sprite& sprite, const Texture& tex, glm::vec2 whereSize,
                               const NineSliceCache::Key& key);
  bool DrawVisiblePart(const Sprite& sprite, const Parallelogram& where, float scale, Color tint);
  bool DrawTurnedView(const Sprite& sprite, const Parallelogram& where, Color tint);
  bool CoversRect(const Parallelogram& where, const SDL_Rect& rect) const;
  // Widens visible fractions of a turned rectangle to the circle around the view.
  void RollProofFractions(const Parallelogram& where, glm::vec2& lo, glm::vec2& hi) const;
  // A sprite showing less than this share of its area on screen is rasterised in part.
  static constexpr float kVisiblePartShare = 0.6f;
  // A texture of `color` for a large translucent fill, made when the same fill was
  // asked for in the previous frame; null when not (yet) worth making.
  const Texture* FillTexture(SDL_Color color, int width, int height);
  static constexpr float kLargeFillPixels = 256.f * 256.f;
  // Draws an unrotated quad as a rectangle copy or fill; false when `where` is rotated
  // or sheared. `snapToSource`: a texture within a pixel of the drawn size is copied
  // at its own size.
  bool CopyAxisAligned(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                       Color tint, bool snapToSource = true);
  // Cuts a scaled copy mostly off the target (or clip) down to the texels that reach
  // it; `dst` stays on whole pixels. False when it leaves the copy as it was.
  bool CropScaledCopy(SDL_Rect& src, SDL_FRect& dst, int flip) const;
  static constexpr float kCroppedCopyShare = 0.5f;   // of the copy on the target, at most
  static constexpr float kCroppedCopyTargets = 2.f;  // the copy's area in targets, at least
  // Draws a rotated (unsheared) textured quad with SDL's rotating copy, only the part
  // that can be on screen; false when `where` is sheared or has no texture.
  bool CopyRotated(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv, Color tint);
  // The texels of `uv` that can land on screen (a texel of margin) and the part of
  // `where` they cover; false when none can.
  bool VisibleTexels(const Parallelogram& where, const UvRect& uv, glm::ivec2 textureSize,
                     SDL_Rect& src, Parallelogram& part) const;
  // A turn whose rotating copy would hold more than this (the source part scaled, then
  // turned whole) is drawn as triangles, straight onto the target: a rolling camera's
  // backdrop made the process peak at about 80 MiB over a still level's.
  static constexpr std::size_t kLargestTurnCopyBytes = 8u << 20;
  // SDL's rotating copy, tinted, `angle` degrees clockwise on screen.
  void CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                  int flip, SDL_Color tint);
  // A baked copy of `key` (made now when the same was asked for in the previous frame),
  // `size` pixels large with the turned image centred; null when not worth making yet.
  const Texture* Baked(SDL_Texture* source, const BakedCopyCache::Key& key, glm::ivec2 size);
  // An unrotated, unscaled copy through a baked copy of its visible part; false when
  // none is made yet and the caller draws it itself.
  bool CopyBakedPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                     SDL_Color tint);
  // Whether the texture of a turned `key` was drawn turned in the previous frame, but
  // not at this turn (a turning camera). Records this frame's turn.
  bool Turning(const BakedCopyCache::Key& key);
  // The screen (or clip) rectangle in the quad's own fractions, clamped to the quad;
  // false when none of it is on screen.
  bool VisibleFractions(const Parallelogram& where, glm::vec2& lo, glm::vec2& hi) const;
  SDL_FPoint ToSdl(glm::vec2 p) const;
  double CoveredArea(const SDL_FRect& r) const;

  SDL_Renderer* sdl_ = nullptr;
  TextureBudget budget_;  // before the caches, which register with it
  TextureCache textures_;
  NineSliceCache slices_;
  BakedCopyCache baked_;
  FillCache fills_;
  TextLineCache textLines_;
  std::vector<Rect> clips_;
  std::vector<SDL_Vertex> scratch_;
  FrameStats stats_, lastStats_;
  FrameRecorder recorder_;
  bool recording_ = false;
  int recordedClips_ = 0;                  // clip depth while recording
  int intoTarget_ = 0;                     // DrawIntoNewTarget depth
  std::optional<std::size_t> drawnFrame_;  // hash of the frame on the target
  FrameStats drawnStats_;
  std::uint64_t framesSkipped_ = 0;
  float outputHeight_ = 0.f;  // refreshed each frame and on target change
  struct TurnsAsked {
    std::uint64_t frame = 0;             // the budget's frame when last asked
    std::vector<int> previous, current;  // the turns asked in the frame before and in it
  };
  std::unordered_map<std::uint64_t, TurnsAsked> turnsAsked_;  // by texture serial
  friend class RenderSystem;
};

}  // namespace engine

#pragma once
// A part of a texture in normalised coordinates, SDL style: (0,0) is the top-left
// texel corner, (1,1) the bottom-right.
namespace engine {

struct UvRect {
  float u0 = 0.f, v0 = 0.f;  // top-left
  float u1 = 1.f, v1 = 1.f;  // bottom-right
};

}  // namespace engine

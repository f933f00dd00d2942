#pragma once
// How a camera forms the screen's aspect ratio: height / width in Portrait,
// width / height in Landscape.
enum class GameOrientation : int {
  Portrait = 0,
  Landscape = 1,
};

#pragma once
// One record of the level catalogue. Plain data, owned by GameCtrl's list.
#include <cstdint>
#include <string>

class LevelData {
 public:
  std::int32_t id = 0;  // 1-based position in the catalogue; the number shown to the player
  std::string pName;    // template name; loaded from "Level/" + pName
  std::string tip;      // hint text, looked up once in the language active when made
};

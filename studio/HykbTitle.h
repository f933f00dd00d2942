#pragma once
// One title's HYKB store data: its game id and the paths of its game and forum pages
// on the HYKB web host (empty where the title has none).
#include <string>

struct HykbTitle {
  std::string gameId;
  std::string gamePage;
  std::string forumPage;
};

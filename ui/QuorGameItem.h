#pragma once
// A promotion item: one title of the studio's catalogue with its icon, name and
// introduction, an "AD" tag and, when present, a "more of our games" caption. A press
// opens the title's page on the channel's store.
//
// Whenever enabled it picks its title: adType None draws a random advertised title
// (Bootstrap::GetRandomAdGameData), any other adType shows that title. The item
// deactivates itself when there is nothing it could honestly show: no bootstrap, a
// title missing from the catalogue, a missing icon (logged "游戏类型：<title>"), or an
// empty store page for the channel (a press would open nothing).
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "studio/EGameType.h"
#include "studio/QuorGameData.h"

namespace engine {

class TypeRegistry;
class Button;
class Image;
class Text;
}  // namespace engine

class QuorGameItem : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool isKb = false;  // prefer the HYKB page (non-Chinese languages only)
  EGameType gameType = EGameType::None;
  std::optional<QuorGameData> data;  // run-time
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> introduce;
  engine::Ref<engine::Text> adText;
  engine::Ref<engine::Text> moreGameText;  // optional
  EGameType adType = EGameType::None;      // None: a random advertised title

  void Start() override;
  void OnEnable() override;

  void UpdateAds();
  // Shows `entry`; null (a title the catalogue lacks) hides the item.
  void Init(const QuorGameData* entry);
  void OnBtnClick();
  // Whether the press opens the HYKB page: never for the Chinese languages.
  bool OpensKbPage() const;

 private:
  void SetTexts();
};

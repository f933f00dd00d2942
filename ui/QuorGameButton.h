#pragma once
// A fixed button for one chosen title of the studio: its icon and name; a press
// opens the title's page on the channel's store. The button's object is active
// exactly when the title is in the catalogue, has its icon and has a store page on
// the channel, so it never shows a button that does nothing.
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

class QuorGameButton : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  EGameType gameType = EGameType::None;
  engine::Ref<engine::Image> gameIcon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> gameBtn;
  std::optional<QuorGameData> quorGameData;  // run-time

  void Start() override;
  void Init();
  void OnGameBtnClick();
};

#pragma once
// The pause screen over a running level, created hidden. It changes neither the game
// state nor time: the level keeps running behind it. Every hide fires EventOnHide
// first (level triggers listen to it).
//   homeBtn: hide (the level still exists), start screen, release the level.
//   replayBtn: restart the level (play screen, state Game), then hide.
//   soundBtn: AudioBtnClick (all sound off, or back on) and refresh its picture.
// closeBtn (the base's) resumes.
#include <memory>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Image;
class Text;
}  // namespace engine

class PausePanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Button> homeBtn;
  engine::Ref<engine::Button> replayBtn;
  engine::Ref<engine::Button> soundBtn;
  std::shared_ptr<engine::Sprite> spriteAudioOpen;
  std::shared_ptr<engine::Sprite> spriteAudioClose;
  engine::Ref<engine::Image> buttonAudioImage;
  engine::Ref<engine::Text> settingTitleText;
  engine::VoidEvent EventOnHide;  // at the start of every hide

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void OnLanguageChange() override;
  void Hide() override;
  void OnHomeClick();
  void OnReplayClick();
  void AudioBtnClick();
  void UpdateSoundBtnImage();
};

#pragma once
// The overlay in front of a running level: left, right and jump buttons, pause and
// tip buttons and the level number. Created hidden (Init). Every level load applies
// the level's control settings (UpdateCtrlButton); every hide restores the normal
// button layout. The alternative layout adds the five offsets to the buttons' local
// positions once; the isChangeBtnPos flag keeps it from being applied twice. The
// offsets are authored on the canvas's reference width; on a narrower or wider screen
// their x part shrinks or grows by the difference, so that a button moved across the
// screen keeps its distance to the edge it moves to (and stays on screen at 4:3).
#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "core/LevelData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/screens/PlayControls.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine
class ButtonPress;
class ButtonDown;
class TipPanel;

class PlayPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> leftButton;
  engine::Ref<engine::GameObject> rightButton;
  engine::Ref<engine::GameObject> jumpButton;
  engine::Ref<ButtonPress> leftButtonPress;
  engine::Ref<ButtonPress> rightButtonPress;
  engine::Ref<ButtonDown> jumpButtonDown;
  engine::Ref<engine::Button> buttonTip;
  engine::Ref<engine::Button> buttonPause;
  engine::Ref<engine::Text> levelText;
  engine::Ref<BasePanelUI> pausePanel;  // the sibling screens the buttons open (wired in the scene)
  engine::Ref<TipPanel> tipPanel;
  static constexpr const char* kHintKey = "H";  // opens the hint as its button does
  static constexpr const char* kHintPad = "PadX";
  glm::vec3 leftPosAdd{0.f};
  glm::vec3 rightBtnAdd{0.f};
  glm::vec3 jumBtnAdd{0.f};
  glm::vec3 pauseBtnAdd{0.f};
  glm::vec3 tipBtnAdd{0.f};
  bool isChangeBtnPos = false;
  LevelData levelData;  // the level shown; set on every show

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void Hide() override;
  void Update() override;
  void OnRealse() override { BasePanelUI::OnRealse(); }

  // The caption "Level N" in the current language.
  void SetLevelText();
  void TipBtnClick();
  // Applies a level's button and unit settings; nothing for null.
  // Applies a level's control settings; null (no level) changes nothing.
  void UpdateCtrlButton(const PlayControls* controls);
  void ChangeBtnPos();
  void ResetBtnPos();

 private:
  static constexpr std::size_t kShiftedButtons = 5;
  // The five moved transforms, in the order of the offsets.
  std::array<engine::Transform*, kShiftedButtons> ShiftedButtons() const;
  // `offset` as applied to `button` on the current canvas.
  glm::vec3 FittedOffset(engine::Transform* button, glm::vec3 offset) const;
  std::array<glm::vec3, kShiftedButtons> appliedOffsets_{};  // what ChangeBtnPos added
};

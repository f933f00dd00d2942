/*
 * Runs the overlay of a level in play: it shows the level's number, opens the pause and hint
 * panels and applies a level's PlayControls to the buttons and the current unit. Show copies the
 * current level's data into levelData, which the hint button reads later. The alternative button
 * layout is a pair of operations, ChangeBtnPos and ResetBtnPos, tied together by isChangeBtnPos
 * and the recorded appliedOffsets_. GameFlow supplies the level and the unit, and most steps
 * simply do less when it or a wired reference is absent.
 */
#include "game/screens/PlayPanel.h"

#include <fmt/format.h>

#include "core/GameText.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Text.h"
#include "game/character/UnitMovement.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/GameFlow.h"
#include "game/screens/TipPanel.h"
#include "ui/FocusNavigator.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetEnabled(engine::Behaviour* behaviour, bool enabled) {
  if (behaviour) behaviour->set_enabled(enabled);
}

// UI buttons move by their anchored position, which the layout keeps; others by
// their local position.
void Shift(engine::Transform* target, glm::vec3 offset) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(target)) {
    rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(offset));
  } else if (target) {
    target->SetLocalPosition(target->localPosition() + offset);
  }
}

// A null object gives a null transform, which Shift and FittedOffset both accept, so an unwired
// button needs no special case in the layout code.
engine::Transform* TransformOf(engine::GameObject* object) {
  return object ? object->transform() : nullptr;
}

engine::Transform* TransformOf(engine::Component* component) {
  return component ? component->transform() : nullptr;
}

}  // namespace

void PlayPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void PlayPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The listener keeps a Ref and tests it on each click instead of holding a bare this pointer.
  // The pause panel is also looked up at click time, so an unset one makes the click do nothing.
  engine::Ref<PlayPanel> self(this);
  if (engine::Button* pause = buttonPause.get()) {
    pause->onClick.AddListener([self] {
      PlayPanel* play = self.get();
      if (BasePanelUI* pause = play ? play->pausePanel.get() : nullptr) pause->Show();
    });
  }
  Bind(buttonTip, &PlayPanel::TipBtnClick);
}

void PlayPanel::Show() {
  // Calls still scheduled for this panel are dropped first, so none left from earlier acts on the
  // panel once it is shown again.
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
  GameFlow* flow = GameFlow::Current();
  if (flow) {
    flow->ShowUIBG(false, EUIAnimationState::Move, glm::vec3(0.f));
    const LevelData* data = flow->GetLevelData(flow->CurLevelId());
    // A copy, so the hint does not depend on the flow's pointer staying valid. An unknown level
    // gives empty data, while without a flow the previous data stays.
    levelData = data ? *data : LevelData{};
  }
  // Set before the base shows the panel, so the old number is not seen.
  SetLevelText();
  BasePanelUI::Show();
}

void PlayPanel::Hide() {
  BasePanelUI::Hide();
  // The next level may want the normal layout, and the offsets must not outlive this showing. It
  // does nothing if the buttons were not moved.
  ResetBtnPos();
}

void PlayPanel::SetLevelText() {
  GameFlow* flow = GameFlow::Current();
  const int id = flow ? flow->CurLevelId() : 0;
  // The hint is not logged: it would give the trick away on the terminal.
  if (engine::Text* text = levelText.get()) text->text = GameText::Format("level_name", id);
}

// While nothing is over the level, H and the pad's X press the hint button, so a
// player without a pointer reaches the hint too.
void PlayPanel::Update() {
  if (!IsShow()) return;
  engine::Button* tip = buttonTip.get();
  // The keys obey the same limits as the button: when it is hidden or not interactable, they do
  // nothing either.
  if (!tip || !tip->IsInteractable() || !tip->gameObject()->activeInHierarchy()) return;
  // Another panel on top blocks the keys. Without a navigator this test is skipped and the keys
  // still work.
  if (FocusNavigator* nav = FocusNavigator::Instance(); nav && nav->TopPanel() != this) return;
  engine::InputSystem* input = engine::InputSystem::Find();
  if (input && input->textFocus()) return;  // an H typed into a field
  // Pressing the button itself, rather than calling TipBtnClick, runs whatever is bound to it.
  if (engine::Input::GetKeyDown(kHintKey) || engine::Input::GetKeyDown(kHintPad)) tip->Press();
}

void PlayPanel::TipBtnClick() {
  TipPanel* tip = tipPanel.get();
  if (!tip) return;
  // A level without a name has nothing to look a hint up by, so the text stored in its data is
  // shown as it is.
  if (levelData.pName.empty()) {
    tip->Show(levelData.tip);
  } else {
    tip->ShowLevelTip(levelData.pName);  // in the language of now, not of the level's load
  }
}

void PlayPanel::UpdateCtrlButton(const PlayControls* controls) {
  if (!controls) return;
  SetActive(leftButton.get(), controls->showLeftButton);
  SetActive(rightButton.get(), controls->showRightButton);
  SetActive(jumpButton.get(), controls->showJumpButton);
  // useUICtrl disables only the press components; whether the buttons are visible was decided
  // separately above.
  SetEnabled(leftButtonPress.get(), controls->useUICtrl);
  SetEnabled(rightButtonPress.get(), controls->useUICtrl);
  SetEnabled(jumpButtonDown.get(), controls->useUICtrl);
  GameFlow* flow = GameFlow::Current();
  // The unit's settings reach whichever unit is current now, so the level's unit must be in place
  // before this call. Without one only the buttons are updated.
  if (UnitMovement* unit = flow ? flow->CurUnit() : nullptr) {
    SetEnabled(unit->dragObject.get(), controls->unitCanDrag);
    if (engine::Rigidbody2D* body = unit->Rig()) {
      body->set_bodyType(controls->unitIsKinematic ? engine::RigidbodyType2D::Kinematic
                                                   : engine::RigidbodyType2D::Dynamic);
    }
    SetEnabled(unit->circleCollider2D.get(), controls->useCircleCollider);
    unit->SetJumpCount(controls->unitJumpCount);
  }
  // Both branches check isChangeBtnPos, so applying the same settings again moves nothing, and a
  // normal level after an alternative one puts the buttons back.
  if (controls->changePlayBtnPos) {
    ChangeBtnPos();
  } else {
    ResetBtnPos();
  }
}

void PlayPanel::ChangeBtnPos() {
  if (isChangeBtnPos) return;
  const auto buttons = ShiftedButtons();
  // The order must match ShiftedButtons, right before left; a mismatch would move a button by
  // another one's offset.
  const std::array<glm::vec3, kShiftedButtons> offsets = {rightBtnAdd, leftPosAdd, jumBtnAdd,
                                                          pauseBtnAdd, tipBtnAdd};
  for (std::size_t i = 0; i < kShiftedButtons; ++i) {
    // The fitted offset is recorded, not the authored one, because the canvas width may differ by
    // the time it is taken back.
    appliedOffsets_[i] = FittedOffset(buttons[i], offsets[i]);
    Shift(buttons[i], appliedOffsets_[i]);
  }
  isChangeBtnPos = true;
}

// Takes back exactly what ChangeBtnPos added, even if the screen changed since.
void PlayPanel::ResetBtnPos() {
  if (!isChangeBtnPos) return;
  const auto buttons = ShiftedButtons();
  for (std::size_t i = 0; i < kShiftedButtons; ++i) Shift(buttons[i], -appliedOffsets_[i]);
  isChangeBtnPos = false;
}

std::array<engine::Transform*, PlayPanel::kShiftedButtons> PlayPanel::ShiftedButtons() const {
  return {TransformOf(rightButton.get()), TransformOf(leftButton.get()),
          TransformOf(jumpButton.get()), TransformOf(buttonPause.get()),
          TransformOf(buttonTip.get())};
}

glm::vec3 PlayPanel::FittedOffset(engine::Transform* button, glm::vec3 offset) const {
  // The cast also fails for a null button, so this return guards the use of button below. An
  // offset without an x part does not cross the screen and needs no fitting.
  if (!dynamic_cast<engine::RectTransform*>(button) || offset.x == 0.f) return offset;
  const engine::CanvasScaler* scaler =
      button->gameObject()->GetComponentInParent<engine::CanvasScaler>();
  const auto* canvasRect =
      scaler ? dynamic_cast<const engine::RectTransform*>(scaler->transform()) : nullptr;
  if (!canvasRect) return offset;
  const float widthChange = canvasRect->rect().width - scaler->referenceResolution.x;
  // The width change is added in the direction of travel. With a reference width of 1920 on a
  // canvas 1440 wide, the change is -480: an offset of 1200 becomes 720 and one of -1200 becomes
  // -720.
  offset.x += offset.x > 0.f ? widthChange : -widthChange;
  return offset;
}

// levelData, isChangeBtnPos and the applied offsets are left out: Show and ChangeBtnPos set them
// at run time.
void PlayPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PlayPanel, BasePanelUI>("PlayPanel")
      .Field("leftButton", &PlayPanel::leftButton)
      .Field("rightButton", &PlayPanel::rightButton)
      .Field("jumpButton", &PlayPanel::jumpButton)
      .Field("leftButtonPress", &PlayPanel::leftButtonPress)
      .Field("rightButtonPress", &PlayPanel::rightButtonPress)
      .Field("jumpButtonDown", &PlayPanel::jumpButtonDown)
      .Field("buttonTip", &PlayPanel::buttonTip)
      .Field("buttonPause", &PlayPanel::buttonPause)
      .Field("levelText", &PlayPanel::levelText)
      .Field("pausePanel", &PlayPanel::pausePanel)
      .Field("tipPanel", &PlayPanel::tipPanel)
      .Field("leftPosAdd", &PlayPanel::leftPosAdd)
      .Field("rightBtnAdd", &PlayPanel::rightBtnAdd)
      .Field("jumBtnAdd", &PlayPanel::jumBtnAdd)
      .Field("pauseBtnAdd", &PlayPanel::pauseBtnAdd)
      .Field("tipBtnAdd", &PlayPanel::tipBtnAdd)
      .Method("SetLevelText", &PlayPanel::SetLevelText)
      .Method("TipBtnClick", &PlayPanel::TipBtnClick)
      .Method("ChangeBtnPos", &PlayPanel::ChangeBtnPos)
      .Method("ResetBtnPos", &PlayPanel::ResetBtnPos);
}

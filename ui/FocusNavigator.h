#pragma once
// Keyboard and gamepad play of every panel. The panel shown last (of those shown
// that have buttons) owns the focus. Arrows, the d-pad and the left stick move the focus to the
// nearest button that way, Tab / Shift+Tab (and the shoulders) walk the buttons in order; Return,
// Space and A press the focused button (the panel's first button when none is focused yet); Escape,
// B and Start press the panel's back button (PanelFocus) or its closeBtn. A frame is drawn round
// the focused button while the keyboard or a pad is in use; a mouse click or a touch hides it until
// the next key. A panel shown again gets its focus back where it was left. While a text field has
// the keyboard, the navigator leaves its keys alone and follows only the gamepad.
//
// Lives on the program-wide UI object (UIManager's), one at a time.
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class Button;
}  // namespace engine
class BasePanelUI;

class FocusNavigator : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kFrameThickness = 8.f;  // canvas units
  static constexpr float kFrameMargin = 10.f;    // canvas units outside the button

  // The live navigator, or null.
  static FocusNavigator* Instance();
  // False while a panel that takes the focus is over the level (pause, result, hint):
  // then the keys and the pad move the focus, not the character.
  static bool SteeringAllowed();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The panel owning the focus now (null: none shown), and its focused button.
  BasePanelUI* TopPanel() const;
  // While suspended (a settings row waiting for a key) keys neither move nor press.
  // Resuming takes effect from the next frame, so the key that ended the wait is not
  // read twice.
  void SetSuspended(bool on);
  engine::Button* focused() const { return focused_.get(); }
  bool frameShown() const;

  // A panel with a back button or a button to reach; others never take the focus.
  static bool TakesKeys(BasePanelUI& panel);
  // The buttons of a panel a player can reach, in hierarchy order.
  static std::vector<engine::Button*> ReachableButtons(BasePanelUI& panel);
  // The nearest of `candidates` from `from` in `direction` (screen pixels), or null.
  static engine::Button* Nearest(engine::Button& from, glm::vec2 direction,
                                 const std::vector<engine::Button*>& candidates);

 private:
  void OnPanelShown(BasePanelUI& panel, bool shown);
  void ReadPointer();
  // `padOnly`: a text field has the keyboard, so only the gamepad moves and presses.
  void HandleKeys(BasePanelUI& panel, bool padOnly);
  void Move(BasePanelUI& panel, glm::vec2 direction);
  void Step(BasePanelUI& panel, int by);
  void PressFocused(BasePanelUI& panel);
  void Back(BasePanelUI& panel);
  void Focus(engine::Button* button);
  engine::Button* DefaultButton(BasePanelUI& panel) const;
  void UpdateFrame();
  engine::GameObject* MakeFrame();

  int showListenerId_ = 0;
  int showCount_ = 0;
  std::map<const BasePanelUI*, int> shownAt_;  // the order panels were last shown in
  std::map<const BasePanelUI*, engine::Ref<engine::Button>> lastFocus_;
  engine::Ref<engine::Button> focused_;
  engine::Ref<BasePanelUI> focusPanel_;
  engine::Ref<engine::GameObject> frame_;
  bool keyMode_ = false;
  bool suspended_ = false;
  std::uint64_t typingUntil_ = 0;  // the keyboard is a text field's before this frame
  std::uint64_t resumeFrame_ = 0;  // the keyboard or a pad was used since the last click or touch
};

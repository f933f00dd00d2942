/*
 * Lets the keyboard and gamepad work the buttons of the front panel. Each Update finds that panel,
 * carries the focus over when it changes, handles at most one key action and then places the
 * highlight frame. Key use turns keyMode_ on and a pointer press turns it off; the frame shows
 * only while it is on. The front panel is picked by show order, which a listener registered in
 * Awake records, and a PanelFocus component can adjust how a panel behaves.
 */
#include "ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiGeometry.h"
#include "ui/BasePanelUI.h"
#include "ui/PanelFocus.h"

namespace {

FocusNavigator*& Live() {
  static FocusNavigator* live = nullptr;
  return live;
}

// Case matters: "PadA" passes, while "KeypadEnter" begins with "Key" and counts as keyboard.
bool IsPadControl(const char* name) { return std::string_view(name).starts_with("Pad"); }

// With `padOnly` (while a text field has the keyboard) only gamepad controls count.
bool AnyKeyDown(std::initializer_list<const char*> names, bool padOnly = false) {
  return std::any_of(names.begin(), names.end(), [padOnly](const char* n) {
    return (!padOnly || IsPadControl(n)) && engine::Input::GetKeyDown(n);
  });
}

bool ShiftHeld() {
  return engine::Input::GetKey("LeftShift") || engine::Input::GetKey("RightShift");
}

PanelFocus* FocusOf(BasePanelUI& panel) { return panel.gameObject()->GetComponent<PanelFocus>(); }

// A panel without a PanelFocus is navigable.
bool Navigates(BasePanelUI& panel) {
  PanelFocus* focus = FocusOf(panel);
  return !focus || focus->navigate;
}

engine::Button* BackButtonOf(BasePanelUI& panel) {
  PanelFocus* focus = FocusOf(panel);
  return focus && focus->backButton ? focus->backButton.get() : panel.closeBtn.get();
}

glm::vec2 CentreOf(engine::Button& button) {
  auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
  return rect ? engine::UiGeometry::ScreenBounds(*rect).center() : glm::vec2(0.f);
}

// The panel a button belongs to: the nearest panel above it.
BasePanelUI* OwnerOf(engine::Button& button) {
  // Starts at the button's own object, and the first panel found wins, so a button in a nested
  // panel belongs to the inner one.
  for (engine::GameObject* g = button.gameObject(); g; g = g->parent()) {
    if (auto* panel = g->GetComponent<BasePanelUI>()) return panel;
  }
  return nullptr;
}

// On an axis where the anchors differ, size is added to the span between them; where they coincide
// it is the size itself.
void Stretch(engine::RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
             glm::vec2 pivot) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition({0.f, 0.f});
  rect.SetSizeDelta(size);
}

}  // namespace

FocusNavigator* FocusNavigator::Instance() { return Live(); }

// Tells whether the direction keys are free for steering: true with no active navigator, no panel
// in front, or a front panel that has navigation off.
bool FocusNavigator::SteeringAllowed() {
  FocusNavigator* nav = Instance();
  if (!nav || !nav->isActiveAndEnabled()) return true;
  BasePanelUI* top = nav->TopPanel();
  return !top || !Navigates(*top);
}

void FocusNavigator::Awake() {
  Live() = this;
  engine::Ref<FocusNavigator> self(this);
  // The listener list is static and outlives this object, so the id is kept for OnDestroy to
  // remove it.
  showListenerId_ = BasePanelUI::AddShowListener([self](BasePanelUI& panel, bool shown) {
    if (FocusNavigator* nav = self.get()) nav->OnPanelShown(panel, shown);
  });
}

void FocusNavigator::OnDestroy() {
  BasePanelUI::RemoveShowListener(showListenerId_);
  // Clears the pointer only if it is still this one; a navigator that awoke later has already
  // replaced it.
  if (Live() == this) Live() = nullptr;
}

void FocusNavigator::OnPanelShown(BasePanelUI& panel, bool shown) {
  // The count only grows, so showing a panel again moves it in front of those shown before it.
  if (shown) shownAt_[&panel] = ++showCount_;
}

BasePanelUI* FocusNavigator::TopPanel() const {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  BasePanelUI* top = nullptr;
  // Below the 0 given to panels with no recorded show, so such a panel can still be on top when no
  // other qualifies. With orders 0, 1 and 2 the last wins; once it hides, the panel with 1 does.
  int topOrder = -1;
  for (BasePanelUI* panel : engine::SceneManager::Current().FindObjectsOfType<BasePanelUI>()) {
    engine::RectTransform* root = panel->rootRect.get();
    // IsShow reads only the root's own flag; the hierarchy check also drops panels under an
    // inactive parent.
    if (!panel->IsShow() || !root || !root->gameObject()->activeInHierarchy()) continue;
    // A fly tip or a loading screen has nothing to press: it leaves the keys below.
    if (!TakesKeys(*panel)) continue;
    auto it = shownAt_.find(panel);
    const int order = it == shownAt_.end() ? 0 : it->second;
    // On equal orders the panel found later wins.
    if (order >= topOrder) {
      top = panel;
      topOrder = order;
    }
  }
  return top;
}

std::vector<engine::Button*> FocusNavigator::ReachableButtons(BasePanelUI& panel) {
  std::vector<engine::Button*> out;
  engine::RectTransform* root = panel.rootRect.get();
  if (!root) return out;
  std::vector<engine::Button*> all;
  root->gameObject()->GetComponentsInChildren<engine::Button>(all);
  for (engine::Button* b : all) {
    // The owner check leaves out buttons of panels nested under this root.
    if (b->IsInteractable() && b->gameObject()->activeInHierarchy() && OwnerOf(*b) == &panel)
      out.push_back(b);
  }
  return out;
}

engine::Button* FocusNavigator::Nearest(engine::Button& from, glm::vec2 direction,
                                        const std::vector<engine::Button*>& candidates) {
  const glm::vec2 origin = CentreOf(from);
  engine::Button* best = nullptr;
  float bestScore = 0.f;
  for (engine::Button* candidate : candidates) {
    if (candidate == &from) continue;
    const glm::vec2 offset = CentreOf(*candidate) - origin;
    // The distance in the wanted direction; across is the distance to the side of it. Going right,
    // a button at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 = 120, so the
    // first wins.
    const float along = offset.x * direction.x + offset.y * direction.y;
    // Leaves out buttons behind, level with, or barely ahead of the current one.
    if (along <= 1.f) continue;
    // Straight ahead beats a little closer but off to the side.
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    const float score = along + 2.f * across;
    if (!best || score < bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

void FocusNavigator::Update() {
  // Read before the keys, so a key handled in the same frame as a pointer press turns key mode
  // back on.
  ReadPointer();
  BasePanelUI* panel = TopPanel();
  if (panel != focusPanel_.get()) {
    // The old panel's focus must be saved before both references are replaced below.
    if (focusPanel_ && focused_) lastFocus_[focusPanel_.get()] = focused_;
    focusPanel_.Reset(panel);
    Focus(panel && keyMode_ && Navigates(*panel) ? DefaultButton(*panel) : nullptr);
  }
  if (!panel) return;
  if (focused_ && !focused_->IsInteractable()) Focus(keyMode_ ? DefaultButton(*panel) : nullptr);
  // Keys typed into a text field are the field's, up to the frame after it lets go:
  // the Return or Escape that ends an edit neither presses a button nor goes back. A
  // gamepad, which types nothing, keeps moving the focus meanwhile.
  const std::uint64_t frame = engine::Time::frameCount();
  // Two frames ahead covers this frame and the next: with the text focus last seen in frame 10,
  // frames 10 and 11 are limited to the gamepad and 12 is free.
  if (engine::InputSystem* input = engine::InputSystem::Find(); input && input->textFocus())
    typingUntil_ = frame + 2;
  // Suspension stops only the keys; the focus and the frame are still kept up to date.
  if (!suspended_ && frame >= resumeFrame_) HandleKeys(*panel, frame < typingUntil_);
  UpdateFrame();
}

void FocusNavigator::ReadPointer() {
  engine::InputSystem* input = engine::InputSystem::Find();
  if (!input) return;
  const bool pointerUsed = input->GetMouseButtonDown(0) || input->GetMouseButtonDown(1) ||
                           std::any_of(input->touches().begin(), input->touches().end(),
                                       [](const engine::Touch& t) { return t.beganThisFrame; });
  if (pointerUsed) keyMode_ = false;
}

void FocusNavigator::HandleKeys(BasePanelUI& panel, bool padOnly) {
  // Comes before the navigation check, so going back also works on panels that have navigation
  // off.
  if (AnyKeyDown({"Escape", "PadB", "PadStart"}, padOnly)) {
    keyMode_ = true;
    Back(panel);
    return;
  }
  if (!Navigates(panel)) return;
  const struct {
    std::initializer_list<const char*> keys;
    glm::vec2 direction;
  } moves[] = {{{"Up", "PadUp"}, {0.f, 1.f}},
               {{"Down", "PadDown"}, {0.f, -1.f}},
               {{"Left", "PadLeft"}, {-1.f, 0.f}},
               {{"Right", "PadRight"}, {1.f, 0.f}}};
  // The first match ends the handling: with Up and Left pressed in one frame, only Up counts.
  for (const auto& m : moves) {
    if (AnyKeyDown(m.keys, padOnly)) return Move(panel, m.direction);
  }
  if (!padOnly && engine::Input::GetKeyDown("Tab")) return Step(panel, ShiftHeld() ? -1 : 1);
  // Needs no padOnly, as these names are gamepad controls anyway.
  if (AnyKeyDown({"PadRightShoulder"})) return Step(panel, 1);
  if (AnyKeyDown({"PadLeftShoulder"})) return Step(panel, -1);
  if (AnyKeyDown({"Return", "KeypadEnter", "Space", "PadA"}, padOnly)) PressFocused(panel);
}

void FocusNavigator::Move(BasePanelUI& panel, glm::vec2 direction) {
  // Read before keyMode_ is set. When no frame was showing, the first press only reveals the
  // focus, and the next one moves it.
  const bool frameWasShown = keyMode_ && focused_;
  keyMode_ = true;
  if (!frameWasShown) return Focus(focused_ ? focused_.get() : DefaultButton(panel));
  // With no button in that direction the focus stays where it is.
  if (engine::Button* next = Nearest(*focused_, direction, ReachableButtons(panel))) Focus(next);
}

void FocusNavigator::Step(BasePanelUI& panel, int by) {
  const bool frameWasShown = keyMode_ && focused_;
  keyMode_ = true;
  std::vector<engine::Button*> buttons = ReachableButtons(panel);
  if (buttons.empty()) return;
  if (!frameWasShown) return Focus(focused_ ? focused_.get() : DefaultButton(panel));
  auto it = std::find(buttons.begin(), buttons.end(), focused_.get());
  const int count = static_cast<int>(buttons.size());
  const int at = it == buttons.end() ? 0 : static_cast<int>(it - buttons.begin());
  // Adding count before the second remainder handles the negative result of the first: with 3
  // buttons, stepping back from 0 gives (-1 + 3) % 3 = 2.
  Focus(buttons[static_cast<std::size_t>(((at + by) % count + count) % count)]);
}

void FocusNavigator::PressFocused(BasePanelUI& panel) {
  keyMode_ = true;
  // Unlike Move and Step, this acts on the first press, even when no frame was showing.
  if (!focused_) Focus(DefaultButton(panel));
  if (engine::Button* button = focused_.get()) button->Press();
}

bool FocusNavigator::TakesKeys(BasePanelUI& panel) {
  // A back button counts even while it cannot be pressed, so such a panel still keeps the keys
  // from the panels below.
  return BackButtonOf(panel) || !ReachableButtons(panel).empty();
}

void FocusNavigator::Back(BasePanelUI& panel) {
  engine::Button* back = BackButtonOf(panel);
  if (back && back->IsInteractable() && back->gameObject()->activeInHierarchy()) back->Press();
}

engine::Button* FocusNavigator::DefaultButton(BasePanelUI& panel) const {
  std::vector<engine::Button*> buttons = ReachableButtons(panel);
  PanelFocus* focus = FocusOf(panel);
  // Back on a panel: where its focus was when it was left.
  if (auto it = lastFocus_.find(&panel);
      it != lastFocus_.end() && !(focus && focus->startAtFirst)) {
    // The remembered button is used only if still reachable; one that is gone or disabled is not
    // in the list, and the choice falls through to the rules below.
    if (std::find(buttons.begin(), buttons.end(), it->second.get()) != buttons.end())
      return it->second.get();
  }
  if (focus) {
    if (std::find(buttons.begin(), buttons.end(), focus->firstButton.get()) != buttons.end())
      return focus->firstButton.get();
    if (engine::GameObject* in = focus->firstIn.get()) {
      // Takes the first reachable button that is firstIn itself or lies anywhere under it.
      for (engine::Button* b : buttons) {
        for (engine::GameObject* g = b->gameObject(); g; g = g->parent()) {
          if (g == in) return b;
        }
      }
    }
  }
  return buttons.empty() ? nullptr : buttons.front();
}

void FocusNavigator::SetSuspended(bool on) {
  // Ending a suspension in frame 20 lets keys in from frame 21, so the key press that ended it is
  // not handled here as well. Repeated calls with false add no delay.
  if (suspended_ && !on) resumeFrame_ = engine::Time::frameCount() + 1;
  suspended_ = on;
}

void FocusNavigator::Focus(engine::Button* button) { focused_.Reset(button); }

bool FocusNavigator::frameShown() const { return frame_ && frame_->activeSelf() && focused_; }

void FocusNavigator::UpdateFrame() {
  engine::Button* button = focused_.get();
  const bool frameWanted = keyMode_ && button;
  if (!frameWanted) {
    if (frame_) frame_->SetActive(false);
    return;
  }
  engine::GameObject* frame = frame_ ? frame_.get() : MakeFrame();
  // The frame is a child of the focused button and so follows it; it is moved only when the focus
  // has changed.
  if (frame->parent() != button->gameObject()) {
    frame->transform()->SetParent(button->transform(), false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(frame->transform())) {
      Stretch(*rect, {0.f, 0.f}, {1.f, 1.f}, glm::vec2(2.f * kFrameMargin), {0.5f, 0.5f});
    }
  }
  frame->transform()->SetAsLastSibling();  // over the button's own icons
  frame->SetActive(true);
}

engine::GameObject* FocusNavigator::MakeFrame() {
  engine::GameObject* frame = engine::GameObject::Create("FocusFrame", focused_->transform(), true);
  // Each side is anchored along one edge with its pivot on that edge, so its thickness grows
  // inwards; the 0 on the other axis means the full span.
  const struct {
    const char* name;
    glm::vec2 anchorMin, anchorMax, size, pivot;
  } sides[] = {{"Top", {0.f, 1.f}, {1.f, 1.f}, {0.f, kFrameThickness}, {0.5f, 1.f}},
               {"Bottom", {0.f, 0.f}, {1.f, 0.f}, {0.f, kFrameThickness}, {0.5f, 0.f}},
               {"Left", {0.f, 0.f}, {0.f, 1.f}, {kFrameThickness, 0.f}, {0.f, 0.5f}},
               {"Right", {1.f, 0.f}, {1.f, 1.f}, {kFrameThickness, 0.f}, {1.f, 0.5f}}};
  for (const auto& s : sides) {
    engine::GameObject* side = engine::GameObject::Create(s.name, frame->transform(), true);
    Stretch(*static_cast<engine::RectTransform*>(side->transform()), s.anchorMin, s.anchorMax,
            s.size, s.pivot);
    auto* image = side->AddComponent<engine::Image>();
    image->color = engine::Color::FromBytes(255, 214, 64);
    // The frame lies over the button and must not catch the pointer in its place.
    image->raycastTarget = false;
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(frame->transform())) {
    // Anchored to the button's corners, the frame is larger by twice the margin, which is
    // kFrameMargin beyond each edge.
    Stretch(*rect, {0.f, 0.f}, {1.f, 1.f}, glm::vec2(2.f * kFrameMargin), {0.5f, 0.5f});
  }
  frame_.Reset(frame);
  return frame;
}

void FocusNavigator::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<FocusNavigator, engine::Behaviour>("FocusNavigator");
}

#pragma once
// Base of interactive widgets (Button, InputField): interactable switch, pointer
// hover/press tracking and a colour-tint transition on a target graphic (the Graphic
// on the same object unless set). The tint is state colour * colorMultiplier, faded
// over fadeDuration unscaled seconds.
//
// Interactable means: `interactable`, enabled, and every CanvasGroup above allows it.
// Takes pointer enter/exit/down/up/click only, so drags go to a ScrollRect above.
#include "engine/input/IPointerEventFilter.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/SelectionState.h"

namespace engine {

class TypeRegistry;

class Selectable : public Behaviour, public IPointerEventFilter {
 public:
  static void RegisterType(TypeRegistry& registry);

  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;  // unscaled seconds

  bool IsInteractable() const;
  SelectionState currentState() const;
  void set_interactable(bool on);

  bool HandlesPointerEvents() const override { return true; }
  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  // Re-applies the transition if the state changed (`instant`: no fade).
  void RefreshState(bool instant);

 private:
  Color StateColor(SelectionState state) const;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState shownState_ = SelectionState::Normal;
  bool stateShown_ = false;
};

}  // namespace engine

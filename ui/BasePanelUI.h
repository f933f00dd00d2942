#pragma once
// Base of every screen and dialog: the visible content hangs under rootRect, whose
// own active flag is the panel's visibility. Subclasses override Init, BtnEvent, Show
// and Hide and call the base where they need its effect.
//
// Init runs before the first frame (from Start) and calls BtnEvent, which wires
// closeBtn (when set) to the panel's own, virtual, Hide.
// Hide always calls panelHideEvent when set, also on an already hidden panel, and
// never clears it: every later hide calls it again until Show(callback) replaces it.
// While enabled the panel listens for "language_change" and, when shown, calls its
// virtual OnLanguageChange, where a subclass sets its code-written texts again.
#include <functional>
#include <map>

#include "core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Button.h"

namespace engine {

class Object;
class TypeRegistry;
}  // namespace engine

class BasePanelUI : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using BtnEventCallBack = std::function<void()>;

  BtnEventCallBack panelHideEvent;
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Button> closeBtn;  // optional

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Init();
  virtual void BtnEvent();
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();
  // Deactivates the root, then releases the panel.
  virtual void OnClose();
  // Destroys the panel's object.
  virtual void OnRealse();
  // The language changed while the panel is shown: set its texts again.
  virtual void OnLanguageChange() {}

  // Draws the panel below, or above, its siblings.
  void SetAsFirst();
  void SetAsLast();
  bool IsShow() const;

  // Run-time observers of visibility (the headless driver, tests): called by the
  // base Show and Hide when the root's own active flag actually changes, with the
  // panel and its new state. Returns an id for RemoveShowListener.
  using ShowListener = std::function<void(BasePanelUI& panel, bool shown)>;
  static int AddShowListener(ShowListener listener);
  static void RemoveShowListener(int id);
  // The rectangle transform of the panel's own object; null for a plain transform.
  engine::RectTransform* CurRectTransform();

 protected:
  // Wires a click of `button` (when set) to `handler` of this panel. The panel is held
  // weakly: a click that comes after it is gone does nothing.
  template <typename Panel>
  void Bind(const engine::Ref<engine::Button>& button, void (Panel::*handler)()) {
    engine::Button* b = button.get();
    if (!b) return;
    engine::Ref<Panel> self(static_cast<Panel*>(this));
    b->onClick.AddListener([self, handler] {
      if (Panel* panel = self.get()) (panel->*handler)();
    });
  }

 private:
  void SetRootActive(bool active);
  void OnLanguageChangeEvent(engine::Object* sender, const QZEvent::Event& event);
  static std::map<int, ShowListener>& ShowListeners();

  engine::Ref<engine::RectTransform> curRectTransform;
};

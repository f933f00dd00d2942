#pragma once
// Base of every screen and dialog: the visible content hangs under rootRect, whose
// own active flag is the panel's visibility. Subclasses override Init, BtnEvent, Show
// and Hide and call the base where they need its effect.
//
// Init runs before the first frame (from Start) and calls BtnEvent, which wires
// closeBtn (when set) to the panel's own, virtual, Hide.
// Hide always calls panelHideEvent when set, also on an already hidden panel, and
// never clears it: every later hide calls it again until Show(callback) replaces it.
#include <functional>
#include <map>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Button;
}

class BasePanelUI : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using BtnEventCallBack = std::function<void()>;

  BtnEventCallBack panelHideEvent;
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Button> closeBtn;  // optional

  void Start() override;

  virtual void Init();
  virtual void BtnEvent();
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();
  virtual void OnClose();
  virtual void OnRealse();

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

 private:
  void SetRootActive(bool active);
  static std::map<int, ShowListener>& ShowListeners();

  engine::Ref<engine::RectTransform> curRectTransform;
};

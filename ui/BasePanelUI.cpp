/*
 * Implements panel visibility, button wiring and language updates. Show and Hide both go through
 * SetRootActive, which flips the root and tells the static show listeners about real changes; Hide
 * then runs the panel's own callback. OnEnable and OnDisable pair the language event's
 * registration, and the handler passes it on only while the panel is shown.
 */
#include "ui/BasePanelUI.h"

#include "core/EventManager.h"
#include "core/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"

void BasePanelUI::Start() { Init(); }

void BasePanelUI::Init() { BtnEvent(); }

void BasePanelUI::OnEnable() {
  if (auto* bus = QZEvent::EventManager::Instance()) {
    bus->Register(Localization::kLanguageChangeEvent,
                  QZEvent::EventHandler::Of(this, &BasePanelUI::OnLanguageChangeEvent));
  }
}

void BasePanelUI::OnDisable() {
  // Never creates a bus: this also runs while the scene is torn down.
  if (auto* bus = QZEvent::EventManager::IfCreated()) {
    bus->UnRegister(Localization::kLanguageChangeEvent,
                    QZEvent::EventHandler::Of(this, &BasePanelUI::OnLanguageChangeEvent));
  }
}

// A hidden panel sets its texts when it is shown.
void BasePanelUI::OnLanguageChangeEvent(engine::Object*, const QZEvent::Event&) {
  if (IsShow()) OnLanguageChange();
}

void BasePanelUI::BtnEvent() {
  // Each call adds another listener, so BtnEvent should run once per panel: after a second call
  // one click would run Hide twice.
  engine::Button* close = closeBtn.get();
  if (!close) return;
  engine::Ref<BasePanelUI> self(this);
  close->onClick.AddListener([self] {
    if (BasePanelUI* panel = self.get()) panel->Hide();
  });
}

void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
  // The callback is stored after showing, so a Hide made from within Show still calls the previous
  // one.
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() { SetRootActive(true); }

void BasePanelUI::Hide() {
  SetRootActive(false);
  if (panelHideEvent) {
    // Calling through the copy also keeps the function's captures alive if the field is assigned
    // meanwhile.
    BtnEventCallBack callback = panelHideEvent;  // the callback may replace the field
    callback();
  }
}

void BasePanelUI::OnClose() {
  // Switches the root directly instead of through SetRootActive, so neither the show listeners nor
  // panelHideEvent run on this path.
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
  OnRealse();
}

void BasePanelUI::OnRealse() { engine::SceneManager::Current().Destroy(gameObject()); }

void BasePanelUI::SetAsFirst() {
  if (engine::RectTransform* own = CurRectTransform()) own->SetAsFirstSibling();
}

void BasePanelUI::SetAsLast() {
  if (engine::RectTransform* own = CurRectTransform()) own->SetAsLastSibling();
}

bool BasePanelUI::IsShow() const {
  engine::RectTransform* root = rootRect.get();
  return root && root->gameObject()->activeSelf();
}

engine::RectTransform* BasePanelUI::CurRectTransform() {
  if (!curRectTransform) curRectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  return curRectTransform.get();
}

void BasePanelUI::SetRootActive(bool active) {
  engine::RectTransform* root = rootRect.get();
  if (!root) return;
  // Read before the switch below; afterwards the old state is lost and no change could be seen.
  const bool changed = root->gameObject()->activeSelf() != active;
  root->gameObject()->SetActive(active);
  if (!changed) return;
  // A copy: a listener may add or remove listeners.
  const std::map<int, ShowListener> listeners = ShowListeners();
  // Runs in ascending id, which is the order of adding. A listener removed during this loop is
  // still called this once.
  for (const auto& [id, listener] : listeners) listener(*this, active);
}

int BasePanelUI::AddShowListener(ShowListener listener) {
  // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
  // newer listener.
  static int nextId = 0;
  ShowListeners().emplace(++nextId, std::move(listener));
  return nextId;
}

void BasePanelUI::RemoveShowListener(int id) { ShowListeners().erase(id); }

std::map<int, BasePanelUI::ShowListener>& BasePanelUI::ShowListeners() {
  static std::map<int, ShowListener> listeners;
  return listeners;
}

void BasePanelUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BasePanelUI, engine::Behaviour>("BasePanelUI")
      .Field("rootRect", &BasePanelUI::rootRect)
      .Field("closeBtn", &BasePanelUI::closeBtn)
      .Method("Show", static_cast<void (BasePanelUI::*)()>(&BasePanelUI::Show))
      .Method("Hide", &BasePanelUI::Hide)
      .Method("OnClose", &BasePanelUI::OnClose)
      .Method("SetAsFirst", &BasePanelUI::SetAsFirst)
      .Method("SetAsLast", &BasePanelUI::SetAsLast);
}

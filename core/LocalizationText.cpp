#include "core/LocalizationText.h"

#include "core/EventManager.h"
#include "core/Localization.h"
#include "engine/reflect/TypeRegistry.h"

void LocalizationText::Start() {
  started_ = true;
  Refresh();
}

void LocalizationText::OnEnable() {
  if (auto* bus = QZEvent::EventManager::Instance()) {
    bus->Register(Localization::kLanguageChangeEvent,
                  QZEvent::EventHandler::Of(this, &LocalizationText::OnLanguageChange));
  }
  // A panel shown again after a switch made while it was hidden.
  if (started_) Refresh();
}

void LocalizationText::OnDisable() {
  // Never creates a bus: this also runs while the scene is torn down.
  if (auto* bus = QZEvent::EventManager::IfCreated()) {
    bus->UnRegister(Localization::kLanguageChangeEvent,
                    QZEvent::EventHandler::Of(this, &LocalizationText::OnLanguageChange));
  }
}

void LocalizationText::Refresh() {
  if (!text) text = GetComponent<engine::Text>();
  if (!text) return;
  text->set_text(Localization::Text(key, text->text));
}

void LocalizationText::OnLanguageChange(engine::Object*, const QZEvent::Event&) { Refresh(); }

void LocalizationText::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LocalizationText, engine::Behaviour>("LocalizationText")
      .Field("key", &LocalizationText::key)
      .Field("text", &LocalizationText::text)
      .Method("Refresh", &LocalizationText::Refresh);
}

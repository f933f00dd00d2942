/*
 * Keeps the TextMesh on its object showing the current language's text for one key. OnEnable and
 * OnDisable bracket the event-bus subscription, while Start finds the mesh. Start, a later enable
 * and the language event all end in Refresh, which does the lookup and leaves the mesh alone until
 * it has been found.
 */
#include "core/LocalizationMeshText.h"

#include "core/EventManager.h"
#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void LocalizationMeshText::Start() {
  started_ = true;
  textMesh = GetComponent<engine::TextMesh>();
  if (!textMesh) {
    engine::Log::Warning("LocalizationMeshText on '{}': no TextMesh on the object for key '{}'",
                         gameObject()->Path(), key);
    return;
  }
  Refresh();
}

void LocalizationMeshText::OnEnable() {
  if (auto* bus = QZEvent::EventManager::Instance()) {
    bus->Register(Localization::kLanguageChangeEvent,
                  QZEvent::EventHandler::Of(this, &LocalizationMeshText::OnLanguageChange));
  }
  // Until Start has run, the first text is left to it; later enables catch up on a switch missed
  // while unsubscribed.
  if (started_) Refresh();
}

void LocalizationMeshText::OnDisable() {
  if (auto* bus = QZEvent::EventManager::IfCreated()) {
    bus->UnRegister(Localization::kLanguageChangeEvent,
                    QZEvent::EventHandler::Of(this, &LocalizationMeshText::OnLanguageChange));
  }
}

void LocalizationMeshText::Refresh() {
  if (!textMesh) return;
  // An absent key gives an empty string, which blanks the mesh.
  if (Localization* localization = Localization::Instance())
    textMesh->set_text(localization->GetString(key));
}

void LocalizationMeshText::OnLanguageChange(engine::Object*, const QZEvent::Event&) { Refresh(); }

void LocalizationMeshText::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LocalizationMeshText, engine::Behaviour>("LocalizationMeshText")
      .Field("key", &LocalizationMeshText::key)
      .Field("textMesh", &LocalizationMeshText::textMesh)
      .Method("Refresh", &LocalizationMeshText::Refresh);
}

#include "core/CoreTypes.h"

#include "core/ChangeLanguagePanel.h"
#include "core/CoreToolboxTypes.h"
#include "core/EventManager.h"
#include "core/LanguageBtn.h"
#include "core/Localization.h"
#include "core/LocalizationMeshText.h"
#include "core/LocalizationText.h"
#include "core/SoundManager.h"
#include "core/SoundType.h"
#include "core/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

void RegisterSoundTypes(engine::TypeRegistry& r) {
  std::vector<std::pair<std::string, SoundType>> names;
  for (const auto& [name, value] : kSoundTypeNames) names.emplace_back(std::string(name), value);
  r.RegisterEnum<SoundType>("SoundType", std::move(names));
  r.Register<SoundManager, engine::Behaviour>("SoundManager")
      .Field("audioChannelCount", &SoundManager::audioChannelCount)
      .Field("audioChannels", &SoundManager::audioChannels)
      .Field("musicChannel", &SoundManager::musicChannel)
      .Field("soundOpen", &SoundManager::soundOpen)
      .Field("musicOpen", &SoundManager::musicOpen)
      .Field("audioVolume", &SoundManager::audioVolume)
      .Field("musicVolume", &SoundManager::musicVolume)
      .Method("PlayAudio", &SoundManager::PlayAudioOnce)
      .Method("StopSound", &SoundManager::StopSound)
      .Method("ResumeSound", &SoundManager::ResumeSound)
      .Method("StopMusic", &SoundManager::StopMusic)
      .Method("ResumeMusic", &SoundManager::ResumeMusic)
      .Method("InitVolume", &SoundManager::InitVolume)
      .Method("SaveVolume", &SoundManager::SaveVolume)
      .Method("ChangePitch", &SoundManager::ChangePitch)
      .Method("ResumePitch", &SoundManager::ResumePitch)
      .Method("ClearAllAudioClip", &SoundManager::ClearAllAudioClip)
      .Method("ClearMusicAudioClip", &SoundManager::ClearMusicAudioClip);
}

void RegisterLocalizationTypes(engine::TypeRegistry& r) {
  r.Register<TextAsset>("TextAsset");
  TextAsset::RegisterLoader();
  r.Register<Localization, engine::Behaviour>("Localization")
      .Field("curLanguage", &Localization::curLanguage)
      .Field("languages", &Localization::languages);
  r.Register<LocalizationText, engine::Behaviour>("LocalizationText")
      .Field("key", &LocalizationText::key)
      .Field("text", &LocalizationText::text);
  r.Register<LocalizationMeshText, engine::Behaviour>("LocalizationMeshText")
      .Field("key", &LocalizationMeshText::key)
      .Field("textMesh", &LocalizationMeshText::textMesh);
  r.Register<ChangeLanguagePanel, engine::Behaviour>("ChangeLanguagePanel")
      .Field("languageBtn", &ChangeLanguagePanel::languageBtn)
      .Field("languageNameText", &ChangeLanguagePanel::languageNameText)
      .Field("languageList", &ChangeLanguagePanel::languageList)
      .Field("curLanguageIndex", &ChangeLanguagePanel::curLanguageIndex)
      .Field("changeNow", &ChangeLanguagePanel::changeNow)
      .Field("languageChangeEvent", &ChangeLanguagePanel::languageChangeEvent)
      .Method("OnLanguageBtnPress", &ChangeLanguagePanel::OnLanguageBtnPress)
      .Method("UpdateLanguageName", &ChangeLanguagePanel::UpdateLanguageName)
      .Method("TriggerLanguageChangeEvent", &ChangeLanguagePanel::TriggerLanguageChangeEvent);
  r.Register<LanguageBtn, engine::Behaviour>("LanguageBtn")
      .Field("languageBtn", &LanguageBtn::languageBtn)
      .Field("languageText", &LanguageBtn::languageText)
      .Field("selectImage", &LanguageBtn::selectImage)
      .Field("selectHide", &LanguageBtn::selectHide)
      .Field("curSystemLanguage", &LanguageBtn::curSystemLanguage)
      .Method("SelectLanguage", &LanguageBtn::SelectLanguage);
}

void RegisterEventTypes(engine::TypeRegistry& r) {
  r.Register<QZEvent::EventManager, engine::Behaviour>("QZEvent.EventManager")
      .Method("Release", &QZEvent::EventManager::Release);
}

}  // namespace

void RegisterCoreTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  RegisterSoundTypes(r);
  RegisterLocalizationTypes(r);
  RegisterEventTypes(r);
  RegisterCoreToolboxTypes();
}

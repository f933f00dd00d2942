/*
 * Runs the pause screen's home, replay and sound buttons. Hide is overridden to raise EventOnHide
 * before the base hides the panel, and both home and replay close through it, so listeners hear of
 * either way out. The two differ in order: home hides before it releases the level, replay resets
 * the level before it hides.
 */
#include "game/screens/PausePanel.h"

#include "core/Localization.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/screens/GameFlow.h"
#include "game/screens/SoundSwitch.h"

void PausePanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void PausePanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  Bind(homeBtn, &PausePanel::OnHomeClick);
  Bind(replayBtn, &PausePanel::OnReplayClick);
  Bind(soundBtn, &PausePanel::AudioBtnClick);
}

void PausePanel::Show() {
  // Picture and title are refreshed before the panel appears, since the sound can also be switched
  // on the info screen.
  UpdateSoundBtnImage();
  OnLanguageChange();
  BasePanelUI::Show();
}

void PausePanel::OnLanguageChange() {
  if (engine::Text* title = settingTitleText.get())
    title->text = Localization::Text("pause_title", title->text);
}

void PausePanel::Hide() {
  // Listeners run before the base's Hide, so they are called while this panel has not yet been
  // hidden.
  EventOnHide.Invoke();
  BasePanelUI::Hide();
}

void PausePanel::OnHomeClick() {
  Hide();  // while the level still exists, for its EventOnHide listeners
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  flow->ShowStartPanel();
  // Comes last, after the start screen has been requested and the EventOnHide listeners have run
  // on the level.
  flow->ReleaseCurLevel();
}

void PausePanel::OnReplayClick() {
  // The reset comes first, so EventOnHide listeners already meet the restarted level. Without a
  // flow the button just closes the panel.
  if (GameFlow* flow = GameFlow::Current()) flow->ResetCurLevel();
  Hide();
}

void PausePanel::AudioBtnClick() {
  // The state belongs to SoundSwitch and is shared with the info screen; this panel only redraws
  // its picture from it.
  SoundSwitch::Toggle();
  UpdateSoundBtnImage();
}

void PausePanel::UpdateSoundBtnImage() {
  SoundSwitch::ShowState(buttonAudioImage, spriteAudioOpen, spriteAudioClose);
}

void PausePanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PausePanel, BasePanelUI>("PausePanel")
      .Field("homeBtn", &PausePanel::homeBtn)
      .Field("replayBtn", &PausePanel::replayBtn)
      .Field("soundBtn", &PausePanel::soundBtn)
      .Field("spriteAudioOpen", &PausePanel::spriteAudioOpen)
      .Field("spriteAudioClose", &PausePanel::spriteAudioClose)
      .Field("buttonAudioImage", &PausePanel::buttonAudioImage)
      .Field("settingTitleText", &PausePanel::settingTitleText)
      .Field("EventOnHide", &PausePanel::EventOnHide)
      .Method("OnHomeClick", &PausePanel::OnHomeClick)
      .Method("OnReplayClick", &PausePanel::OnReplayClick)
      .Method("AudioBtnClick", &PausePanel::AudioBtnClick)
      .Method("UpdateSoundBtnImage", &PausePanel::UpdateSoundBtnImage);
}

/*
 * Checks the language controls against a real Localization component with four small text tables.
 * A press on a panel or button changes the current language, stores it in the preferences and
 * pushes language_change on the event bus, and enabled listeners then refresh themselves. The
 * tests build the widgets in code, run a frame so that they start, press buttons directly and read
 * back labels, markers and stored values. Simulated device language is Chinese, so each test
 * starts from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/ChangeLanguagePanel.h"
#include "core/EventManager.h"
#include "core/LanguageBtn.h"
#include "core/Localization.h"
#include "core/LocalizationMeshText.h"
#include "core/LocalizationText.h"
#include "engine/kernel/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/UiParts.h"

namespace {

using Language = engine::SystemLanguage;
using engine::GameObject;

// Holds one Localization that the controls under test share. The helpers fill in a control's
// fields before returning, so callers have to run Frame before relying on its started state.
class LanguageControlsTest : public ::testing::Test {
 protected:
  LanguageControlsTest() {
    // Runs after CleanState has reset the platform and before Localization is created, so the
    // component finds Chinese as the device language.
    coretest::CleanState::SetDevice(Language::Chinese);
    // The object is built detached so that its language list is complete before Adopt puts it into
    // the scene.
    auto detached = GameObject::CreateDetached("Localization");
    localization = detached->AddComponent<Localization>();
    // Each table holds a single text whose value is the table's own name, so looking up "file"
    // tells which table is loaded.
    for (const char* name : {"Chinese", "ChineseT", "English", "Spanish"}) {
      localization->languages.push_back(
          std::make_shared<TextAsset>(name, std::string("file=") + name));
    }
    GameObject::Adopt(std::move(detached), nullptr);
  }
  void Frame() { engine.Step(1.f / 30); }

  ChangeLanguagePanel* MakePanel(std::vector<Language> list, bool changeNow) {
    GameObject* root = GameObject::Create("LanguagePanel", nullptr, true);
    auto* panel = root->AddComponent<ChangeLanguagePanel>();
    panel->languageBtn = testsupport::AddChild<engine::Button>(root, "Button");
    panel->languageNameText = testsupport::AddChild<engine::Text>(root, "Name");
    panel->languageList = std::move(list);
    panel->changeNow = changeNow;
    // Counts how often the panel reports a change, which separates applying a language from merely
    // moving the position.
    panel->languageChangeEvent.AddListener([this] { ++changeEvents; });
    return panel;
  }

  // Puts the button component on the same object as the control, with label and marker as
  // children. The language and the selectHide flag are what the marker tests vary.
  LanguageBtn* MakeButton(Language language, bool selectHide) {
    GameObject* root = GameObject::Create("LanguageBtn", nullptr, true);
    auto* button = root->AddComponent<LanguageBtn>();
    button->languageBtn = root->AddComponent<engine::Button>();
    button->languageText = testsupport::AddChild<engine::Text>(root, "Name");
    button->selectImage = testsupport::AddChild<engine::Image>(root, "Marker");
    button->curSystemLanguage = language;
    button->selectHide = selectHide;
    return button;
  }

  coretest::CleanState state;
  engine::Engine engine;
  Localization* localization = nullptr;
  int changeEvents = 0;
};

TEST_F(LanguageControlsTest, PanelStartsAtTheLastPlaceOfTheCurrentLanguage) {
  struct Case {
    const char* name;
    std::vector<Language> list;
    int expectedIndex;
  };
  // With Chinese current, the second list matches at places 0 and 2 and the later one wins. A list
  // without Chinese falls back to place 0.
  const std::vector<Case> cases = {
      {"listed once", {Language::English, Language::Chinese}, 1},
      {"listed twice: the last place",
       {Language::Chinese, Language::English, Language::Chinese},
       2},
      {"absent: the first place", {Language::English, Language::Spanish}, 0},
  };
  for (const Case& c : cases) {
    ChangeLanguagePanel* panel = MakePanel(c.list, false);
    Frame();
    EXPECT_EQ(panel->curLanguageIndex, c.expectedIndex) << c.name;
  }
}

TEST_F(LanguageControlsTest, PressWrapsAroundAndAppliesAtOnceWithChangeNow) {
  ChangeLanguagePanel* panel = MakePanel({Language::English, Language::Chinese}, true);
  // Starting puts the panel at index 1, where Chinese stands, so the first press moves to 2, which
  // is past the end, and wraps to 0.
  Frame();
  EXPECT_EQ(panel->languageNameText->text, "简体中文");
  panel->languageBtn->Press();
  EXPECT_EQ(panel->curLanguageIndex, 0) << "past the end it wraps to the first";
  EXPECT_EQ(localization->curLanguage, Language::English);
  EXPECT_EQ(localization->GetString("file"), "English");
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetString("systemLanguage"), "English");
  EXPECT_EQ(panel->languageNameText->text, "English");
  EXPECT_EQ(changeEvents, 1);
  // From 0 the panel goes back to 1, so the second press returns to Chinese and is reported as a
  // second change.
  panel->languageBtn->Press();
  EXPECT_EQ(localization->curLanguage, Language::Chinese);
  EXPECT_EQ(changeEvents, 2);
}

TEST_F(LanguageControlsTest, PressWithoutChangeNowOnlyMovesThePosition) {
  ChangeLanguagePanel* panel =
      MakePanel({Language::Chinese, Language::Spanish, Language::English}, false);
  Frame();
  EXPECT_EQ(panel->languageNameText->text, "简体中文");
  // The position moves from 0 to 1, but language, stored preference and event count stay as they
  // were, because changeNow is off.
  panel->languageBtn->Press();
  EXPECT_EQ(panel->curLanguageIndex, 1);
  EXPECT_EQ(localization->curLanguage, Language::Chinese);
  // CleanState emptied the preferences beforehand, so this value comes from the language of the
  // simulated device and not from an earlier run.
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetString("systemLanguage"), "Chinese");
  EXPECT_EQ(changeEvents, 0);
  panel->UpdateLanguageName();
  EXPECT_EQ(panel->languageNameText->text, "Español")
      << "the entry at the position: Spanish, named in Spanish";
}

TEST_F(LanguageControlsTest, EmptyPanelListIsReportedAndPressesDoNothing) {
  coretest::LogCapture log;
  // changeNow is on, so a press would apply a language if the panel had one. With no entries it
  // must neither move nor report a change, and the error names the component, its object and the
  // field.
  ChangeLanguagePanel* panel = MakePanel({}, true);
  Frame();
  EXPECT_GT(log.Errors({"ChangeLanguagePanel", "LanguagePanel", "languageList"}), 0);
  panel->languageBtn->Press();
  EXPECT_EQ(localization->curLanguage, Language::Chinese);
  EXPECT_EQ(changeEvents, 0);
}

TEST_F(LanguageControlsTest, MarkerShowsWhenBeingCurrentDiffersFromSelectHide) {
  struct Case {
    const char* name;
    Language language;
    bool selectHide;
    bool markerShown;
  };
  // The marker is shown when "is current" and selectHide differ. For Chinese with selectHide both
  // are true, so it is hidden; for English with selectHide only one is, so it is shown.
  const Case cases[] = {
      {"current, selectHide", Language::Chinese, true, false},
      {"not current, selectHide", Language::English, true, true},
      {"current, no selectHide", Language::Chinese, false, true},
      {"not current, no selectHide", Language::English, false, false},
  };
  std::vector<LanguageBtn*> buttons;
  for (const Case& c : cases) buttons.push_back(MakeButton(c.language, c.selectHide));
  Frame();
  // Buttons were created in table order, so the same index finds the case that belongs to a
  // button.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->selectImage->enabled(), cases[i].markerShown) << cases[i].name;
  }
  EXPECT_EQ(buttons[1]->languageText->text, "English");
}

TEST_F(LanguageControlsTest, PressStoresAppliesAndRefreshesEveryEnabledButton) {
  LanguageBtn* chinese = MakeButton(Language::Chinese, false);
  LanguageBtn* english = MakeButton(Language::English, false);
  LanguageBtn* spanish = MakeButton(Language::Spanish, false);
  Frame();
  ASSERT_TRUE(chinese->selectImage->enabled());
  spanish->set_enabled(false);  // no longer listens

  // The press reaches the Chinese button only through the bus: its marker goes off although nobody
  // touched it.
  english->languageBtn->Press();
  EXPECT_EQ(localization->curLanguage, Language::English);
  EXPECT_EQ(localization->GetString("file"), "English");
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetString("systemLanguage"), "English");
  EXPECT_FALSE(chinese->selectImage->enabled());
  EXPECT_TRUE(english->selectImage->enabled());
  // Two handlers remain because disabling the Spanish button removed its own; enabling it below
  // brings the count back to three.
  EXPECT_EQ(QZEvent::EventManager::Instance()->HandlerCount("language_change"), 2u);

  spanish->set_enabled(true);
  EXPECT_EQ(QZEvent::EventManager::Instance()->HandlerCount("language_change"), 3u);
}

TEST_F(LanguageControlsTest, TextComponentsTakeTheirKeyBeforeTheFirstFrame) {
  GameObject* label = GameObject::Create("Label", nullptr, true);
  auto* text = label->AddComponent<engine::Text>();
  // The key is set after the component was added, yet the text is right after one frame, so the
  // lookup must not happen on adding.
  label->AddComponent<LocalizationText>()->key = "file";
  GameObject* bare = GameObject::Create("NoText", nullptr, true);
  // A localised text on an object without a Text component has nothing to fill and must get
  // through the frame regardless.
  bare->AddComponent<LocalizationText>()->key = "file";
  GameObject* world = GameObject::Create("WorldLabel");
  auto* mesh = world->AddComponent<engine::TextMesh>();
  world->AddComponent<LocalizationMeshText>()->key = "file";
  Frame();
  EXPECT_EQ(text->text, "Chinese");
  EXPECT_EQ(mesh->text, "Chinese");

  // SetLanguage swaps the table without pushing language_change. Code that calls it directly has
  // to push the event itself if visible texts are to follow.
  localization->SetLanguage(Language::English);
  Frame();
  EXPECT_EQ(text->text, "Chinese") << "the table alone changed: nothing was announced";
}

TEST_F(LanguageControlsTest, AnnouncedChangeReachesTheTextsOnScreenAndHiddenOnesWhenShown) {
  GameObject* label = GameObject::Create("Label", nullptr, true);
  auto* text = label->AddComponent<engine::Text>();
  label->AddComponent<LocalizationText>()->key = "file";
  GameObject* hidden = GameObject::Create("HiddenLabel", nullptr, true);
  auto* hiddenText = hidden->AddComponent<engine::Text>();
  hidden->AddComponent<LocalizationText>()->key = "file";
  GameObject* world = GameObject::Create("WorldLabel");
  auto* mesh = world->AddComponent<engine::TextMesh>();
  world->AddComponent<LocalizationMeshText>()->key = "file";
  ChangeLanguagePanel* panel = MakePanel({Language::Chinese, Language::Spanish}, true);
  Frame();
  // Hidden only after a first frame, so the label has already taken the Chinese text. That old
  // value is what shows below that it missed the announcement.
  hidden->SetActive(false);

  panel->languageBtn->Press();  // Chinese -> Spanish, announced on the bus
  EXPECT_EQ(text->text, "Spanish");
  EXPECT_EQ(mesh->text, "Spanish");
  EXPECT_EQ(panel->languageNameText->text, "Español");
  EXPECT_EQ(hiddenText->text, "Chinese") << "a hidden text does not listen";
  // No frame runs between activation and the check, so the text must be refreshed as part of
  // becoming active.
  hidden->SetActive(true);
  EXPECT_EQ(hiddenText->text, "Spanish") << "shown again, it takes the current text";
}

}  // namespace

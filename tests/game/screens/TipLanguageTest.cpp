// The hint of the level played follows a language change as every other text does:
// on the open tip screen, an unlocked hint opened again, and the catalogue.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Localization.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/TipPanel.h"
#include "tests/game/screens/MenuScreensWorld.h"

namespace menutest {
namespace {

class TipLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    SwitchTo(engine::SystemLanguage::English);
    world.ctrl()->LoadLevel(3, [ctrl = world.ctrl()] { ctrl->ShowPlayPanel(); });
    world.Step();
  }
  // As a language control does it.
  void SwitchTo(engine::SystemLanguage language) {
    Localization* localization = Localization::Instance();
    localization->UpdateSystemLanguage(language);
    localization->SetLanguage(language);
    QZEvent::EventManager::Instance()->PushEvent(Localization::kLanguageChangeEvent);
    world.Step();
  }
  static std::string Hint() { return Localization::Instance()->GetString("Tip_L_Clock"); }
  void OpenTip() {
    world.ctrl()->playPanel->TipBtnClick();
    world.Step();
  }
  TipPanel& tip() { return *world.ctrl()->tipPanel; }

  MenuWorld world{3};
};

TEST_F(TipLanguageTest, AnOpenHintTakesTheNewLanguage) {
  tip().isGetTip = true;
  OpenTip();
  ASSERT_EQ(tip().tipText->text, Hint());
  const std::string english = Hint();
  SwitchTo(engine::SystemLanguage::Spanish);
  EXPECT_NE(Hint(), english);
  EXPECT_EQ(tip().tipText->text, Hint());
  EXPECT_EQ(world.ctrl()->GetLevelData(3)->tip, Hint()) << "the catalogue";
}

TEST_F(TipLanguageTest, AnUnlockedHintOpenedAfterASwitchIsInTheNewLanguage) {
  tip().isGetTip = true;
  OpenTip();
  tip().Hide();
  SwitchTo(engine::SystemLanguage::Chinese);
  OpenTip();
  EXPECT_TRUE(tip().isGetTip) << "still unlocked";
  EXPECT_EQ(tip().tipText->text, Hint());

  // A level loaded after the switch too.
  world.ctrl()->LoadLevel(3, [ctrl = world.ctrl()] { ctrl->ShowPlayPanel(); });
  world.Step();
  OpenTip();
  EXPECT_EQ(tip().tip, Hint());
}

}  // namespace
}  // namespace menutest

// The consent panel: the title's name in its text, captions, the two document
// links (first occurrence only, clicked through the real pointer path), and the
// refuse button that leaves the answer to its caller.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/PrivacyHyperText.h"
#include "ui/PrivacyUI.h"
#include "ui/UiTypes.h"

namespace {

using uitest::UiWorld;

// Tests the consent panel as it is loaded from the assets, so the captions and texts in the
// template are covered too. A test sets the panel's text or the language dictionary, calls
// ShowPrivacyUI, and then reads the resulting text and links or clicks them. Link clicks are
// injected as pointer input and end in the list of opened addresses kept by Application, while the
// two buttons are pressed directly. Application's state is global, so the fixture resets it before
// and after each test.
class PrivacyUITest : public ::testing::Test {
 protected:
  PrivacyUITest() {
    // Comes before the template is instantiated, since the panel's component types have to be
    // known to build it.
    RegisterUiTypes();
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Application::Reset();
    auto* holder = engine::GameObject::Create("Localization");
    localization = holder->AddComponent<Localization>();
    // Replaces the whole dictionary. With only the title in it, the panel uses its own text and
    // link words until a test adds the privacy entries.
    localization->curLanguageDic = {{"gamename", "Trick Path"}};
    auto tpl = engine::Resources::Load<engine::Template>("UI/PrivacyUI");
    // A template that fails to load gives a null panel here instead of a crash, and the first test
    // asserts on it.
    panel = tpl ? tpl->Instantiate()->GetComponent<PrivacyUI>() : nullptr;
    world.Frames(1);
  }
  ~PrivacyUITest() override { engine::Application::Reset(); }

  void ClickAt(glm::vec2 screen) {
    auto* input = world.engine.Find<engine::InputSystem>();
    // Press and release go in on separate frames, so the input system sees a complete click with
    // both phases in order.
    input->InjectPointer(engine::PointerEventData::kMouseLeftId, engine::TouchPhase::Began, screen);
    world.Frames(1);
    input->InjectPointer(engine::PointerEventData::kMouseLeftId, engine::TouchPhase::Ended, screen);
    world.Frames(1);
  }
  glm::vec2 LinkCentre(const std::string& words) {
    // Each area carries the index of its link, and the words are looked up through that index. The
    // first area that matches is used.
    for (const auto& a : panel->hyperText->LinkAreas()) {
      if (panel->hyperText->LinkWords(a.link) == words) return a.area.At(0.5f, 0.5f);
    }
    // ADD_FAILURE marks the test as failed but lets it go on; the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    ADD_FAILURE() << "no link " << words;
    return {};
  }

  UiWorld world;
  Localization* localization = nullptr;
  PrivacyUI* panel = nullptr;
};

TEST_F(PrivacyUITest, TheTitleReplacesThePlaceholderAndEmptyCaptionsKeepThePanels) {
  ASSERT_NE(panel, nullptr);
  // The name occurs twice so that replacing only the first one would be caught.
  panel->privacyText->text = "GameName keeps GameName's data.";
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->privacyText->text, "Trick Path keeps Trick Path's data.");
  EXPECT_EQ(panel->okText->text, "同意") << "the panel's own captions";
  EXPECT_EQ(panel->cancelText->text, "拒绝");

  panel->ShowPrivacyUI("Agree", "Refuse", nullptr, nullptr);
  EXPECT_EQ(panel->privacyText->text, "Trick Path keeps Trick Path's data.")
      << "no placeholder left: unchanged";
  EXPECT_EQ(panel->okText->text, "Agree");
  EXPECT_EQ(panel->cancelText->text, "Refuse");

  panel->privacyText->text = "A text without the name.";
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  EXPECT_EQ(panel->privacyText->text, "A text without the name.");
}

TEST_F(PrivacyUITest, TheLanguagesTextAndLinkWordsAreUsedAndEachLinkOpensItsDocument) {
  // The policy's words occur twice, at offsets 9 and 50. "Read our " has 9 characters, so the link
  // must start at 9, and a third link would mean that the repeat was linked too.
  localization->curLanguageDic["privacy_text"] =
      "Read our Privacy Policy, then the User Agreement. Privacy Policy!";
  localization->curLanguageDic["privacy_link_policy"] = "Privacy Policy";
  localization->curLanguageDic["privacy_link_agreement"] = "User Agreement";
  panel->ShowPrivacyUI("Agree", "Refuse", nullptr, nullptr);
  world.Frames(1);
  const auto& links = panel->hyperText->links();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].start, std::string("Read our ").size()) << "the first occurrence only";
  EXPECT_EQ(links[0].color, panel->hyperColor);

  ClickAt(LinkCentre("Privacy Policy"));
  ClickAt(LinkCentre("User Agreement"));
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"https://quorgame.example.com/privacy.html",
                                      "https://quorgame.example.com/agreement.html"}));
  EXPECT_TRUE(panel->IsShow()) << "reading a document does not answer";
}

TEST_F(PrivacyUITest, ALinkWordMissingFromTheTextLinksNothing) {
  // Holds only the agreement's words. The agreement therefore becomes link 0: the index counts the
  // links found, not the documents.
  panel->privacyText->text = "只有《用户协议》。";
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  const auto& links = panel->hyperText->links();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(panel->hyperText->LinkWords(0), "《用户协议》");
}

TEST_F(PrivacyUITest, AgreeRunsItsCallbackAndHidesRefuseLeavesItToTheCaller) {
  std::vector<std::string> heard;
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  panel->cancelButton->Press();
  EXPECT_TRUE(panel->IsShow()) << "refuse without a callback does nothing";

  panel->ShowPrivacyUI(
      "", "", [&heard] { heard.push_back("ok"); }, [&heard] { heard.push_back("cancel"); });
  // Refusing runs the callback but does not hide the panel, so OK can still be pressed after it
  // and both answers are heard in that order.
  panel->cancelButton->Press();
  EXPECT_TRUE(panel->IsShow());
  panel->okButton->Press();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(PrivacyUITest, ADocumentWithoutAnAddressIsNotALink) {
  engine::PlatformSettings settings;
  settings.headless = true;
  settings.urls["UserAgreementUrl"] = "";
  // Applied before the panel is shown, because ShowPrivacyUI sets up the links from the settings
  // then in force.
  engine::Application::Configure(settings);
  // Both documents are named, so the link that is absent below cannot be explained by words
  // missing from the text.
  panel->privacyText->text = "《隐私政策》和《用户协议》";
  panel->ShowPrivacyUI("", "", nullptr, nullptr);
  ASSERT_EQ(panel->hyperText->links().size(), 1u);
  EXPECT_EQ(panel->hyperText->LinkWords(0), "《隐私政策》");
}

TEST(PrivacyHyperTextTest, EmptyWordsAndMissingCallbacksAreIgnored) {
  UiWorld world;
  auto* text = world.Add("Text")->AddComponent<PrivacyHyperText>();
  text->OnClick("", [](const std::string&) {});
  text->OnClick("word", nullptr);
  text->OnClick("word", [](const std::string&) {});
  // Of the three calls only the last has both words and a callback, so it alone leaves an entry.
  ASSERT_EQ(text->entries().size(), 1u);
  EXPECT_EQ(text->entries()[0].Color, text->color) << "the text's own colour by default";
}

}  // namespace

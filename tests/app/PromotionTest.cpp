// Cross-promotion against the real catalogue: the promotion item, the title buttons,
// the carousel and the group button, with the studio's addresses as settings.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Main.h"
#include "core/Localization.h"
#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/GameTypes.h"
#include "game/screens/ResultPanel.h"
#include "sdk/ServiceWorld.h"
#include "studio/StudioUrls.h"
#include "support/UiParts.h"
#include "ui/AdsPanel.h"
#include "ui/JoinQQ.h"
#include "ui/QuorGameButton.h"
#include "ui/QuorGameItem.h"
#include "ui/UIManager.h"

namespace {

using sdktest::ServiceWorld;
using Urls = std::map<std::string, std::string>;
using Language = engine::SystemLanguage;

// The studio's catalogue through a Main whose first frame has run, the game's four
// language files, and the given settings addresses.
class PromoWorld {
 public:
  explicit PromoWorld(const Urls& urls = {}, EChannelType channel = EChannelType::None)
      : world([&urls](engine::PlatformSettings& s) { s.urls = urls; }) {
    auto detached = engine::GameObject::CreateDetached("Main");
    main = detached->AddComponent<Main>();
    main->channelType = channel;
    main->gameType = EGameType::TrickPath;
    main->adGameList = {EGameType::Brimble};
    engine::GameObject::Adopt(std::move(detached), nullptr);
    auto loc = engine::GameObject::CreateDetached("Localization");
    localization = loc->AddComponent<Localization>();
    for (const char* name : {"Lang/Chinese", "Lang/ChineseT", "Lang/English", "Lang/Spanish"}) {
      localization->languages.push_back(engine::Resources::Load<TextAsset>(name));
    }
    engine::GameObject::Adopt(std::move(loc), nullptr);
    localization->SetLanguage(Language::English);
    world.Step();
  }

  // A promotion item built as the result screen's is, inactive until Show.
  QuorGameItem* MakeItem(EGameType adType) {
    engine::GameObject* root = engine::GameObject::Create("Item", nullptr, true);
    root->SetActive(false);
    auto* item = root->AddComponent<QuorGameItem>();
    root->AddComponent<engine::Image>();
    item->btn.Reset(root->AddComponent<engine::Button>());
    item->icon.Reset(testsupport::AddChild<engine::Image>(root, "Icon"));
    item->name.Reset(testsupport::AddChild<engine::Text>(root, "Name"));
    item->introduce.Reset(testsupport::AddChild<engine::Text>(root, "Introduce"));
    item->adText.Reset(testsupport::AddChild<engine::Text>(root, "Ad"));
    item->adType = adType;
    return item;
  }

  template <typename T>
  T* Make(const char* templatePath) {
    auto tpl = engine::Resources::Load<engine::Template>(templatePath);
    engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
    return made ? made->GetComponent<T>() : nullptr;
  }

  QuorGameData& Entry(EGameType type) {
    for (QuorGameData& data : main->quorGameDataList) {
      if (data.gameType == type) return data;
    }
    throw std::runtime_error("not in the catalogue");
  }

  ServiceWorld world;
  Main* main = nullptr;
  Localization* localization = nullptr;
};

// The item shows a title only when it can open its page: missing title, missing icon
// and an empty store page on the channel all hide it.
TEST(PromotionItem, ShowsATitleItCanOpenAndHidesOtherwise) {
  struct Case {
    const char* name;
    EGameType adType;
    Urls urls;
    const char* missingIconOf;  // title name whose icon goes missing, or null
    bool shown;
  };
  const Case cases[] = {
      {"advertised title", EGameType::None, {}, nullptr, true},
      {"chosen title", EGameType::Dorvin, {}, nullptr, true},
      {"missing icon", EGameType::Caskel, {}, "Caskel", false},
      {"title not listed (App Store only)", EGameType::Lumen, {}, nullptr, false},
      {"no store page on the channel", EGameType::Brimble, {{"store.TapTap", ""}}, nullptr, false},
  };
  for (const Case& c : cases) {
    PromoWorld promo(c.urls);
    sdktest::LogLines log;
    if (c.missingIconOf) promo.Entry(*ParseGameType(c.missingIconOf)).iconName = "icon_none_such";
    QuorGameItem* item = promo.MakeItem(c.adType);
    item->gameObject()->SetActive(true);
    promo.world.Step();
    EXPECT_EQ(item->gameObject()->activeSelf(), c.shown) << c.name;
    if (c.missingIconOf) {
      EXPECT_TRUE(log.Has(std::string("游戏类型：") + c.missingIconOf)) << c.name;
      EXPECT_TRUE(log.Has("获取ICON 失败，icon名字 ： icon_none_such")) << c.name;
    }
  }
}

TEST(PromotionItem, ShowsTheTitleInThePlayersLanguageAndOpensItsStorePage) {
  PromoWorld promo;
  QuorGameItem* item = promo.MakeItem(EGameType::None);  // Brimble is the one advertised title
  item->gameObject()->SetActive(true);
  promo.world.Step();
  ASSERT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->name->text, "Brimble");
  EXPECT_EQ(item->introduce->text, "Help Brimble find the lost keys");
  EXPECT_EQ(item->adText->text, "Ad");
  ASSERT_TRUE(item->icon->sprite);

  item->btn->onClick.Invoke();
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://taptap.example.com/app/210037");

  // Shown again in Chinese: the Chinese texts, and never the HYKB page.
  item->isKb = true;
  promo.localization->SetLanguage(Language::Chinese);
  item->gameObject()->SetActive(false);
  item->gameObject()->SetActive(true);
  EXPECT_EQ(item->name->text, "布林堡");
  EXPECT_EQ(item->adText->text, "广告");
  item->btn->onClick.Invoke();
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://taptap.example.com/app/210037");
  promo.localization->SetLanguage(Language::English);
  item->btn->onClick.Invoke();
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://hykb.example.com/a/210037.htm");
}

// Names and introductions come from the language file, in all four languages; a
// language file without them falls back to the catalogue's Chinese or English text.
TEST(QuorGameDataTexts, FollowTheCurrentLanguage) {
  PromoWorld promo;
  const QuorGameData& own = promo.Entry(EGameType::TrickPath);
  struct Case {
    Language language;
    const char* name;
    const char* intro;
  };
  const Case cases[] = {
      {Language::Chinese, "机关小路", "五十五关，关关都有意想不到的机关"},
      {Language::ChineseTraditional, "機關小路", "五十五關，關關都有意想不到的機關"},
      {Language::English, "Trick Path", "55 levels, each with a trick of its own"},
      {Language::Spanish, "Camino con Truco", "55 niveles, cada uno con su propio truco"}};
  for (const Case& c : cases) {
    promo.localization->SetLanguage(c.language);
    EXPECT_EQ(own.GameName(), c.name);
    EXPECT_EQ(own.GameIntroduce(), c.intro);
  }
  QuorGameData unlisted;
  unlisted.gameType = EGameType::None;
  unlisted.name = "中文名";
  unlisted.nameEn = "English name";
  promo.localization->SetLanguage(Language::ChineseTraditional);
  EXPECT_EQ(unlisted.GameName(), "中文名");
  promo.localization->SetLanguage(Language::Spanish);
  EXPECT_EQ(unlisted.GameName(), "English name");
}

TEST(QuorGameButtons, AreActiveExactlyForATitleTheyCanOpen) {
  PromoWorld promo;
  auto make = [&](EGameType type) {
    engine::GameObject* root = engine::GameObject::Create("GameButton", nullptr, true);
    auto* button = root->AddComponent<QuorGameButton>();
    button->gameType = type;
    button->gameBtn.Reset(root->AddComponent<engine::Button>());
    button->gameIcon.Reset(testsupport::AddChild<engine::Image>(root, "Icon"));
    button->nameText.Reset(testsupport::AddChild<engine::Text>(root, "Name"));
    return button;
  };
  QuorGameButton* listed = make(EGameType::Dorvin);
  QuorGameButton* unlisted = make(EGameType::Lumen);  // only on the App Store
  promo.world.Step();
  EXPECT_TRUE(listed->gameObject()->activeSelf());
  EXPECT_EQ(listed->nameText->text, "Dorvin");
  EXPECT_TRUE(listed->gameIcon->sprite);
  EXPECT_FALSE(unlisted->gameObject()->activeSelf());
  listed->gameBtn->onClick.Invoke();
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://taptap.example.com/app/210111");
}

TEST(Carousel, WrapsRoundBothWaysAndOpensTheEntryShown) {
  PromoWorld promo;
  AdsPanel* panel = promo.Make<AdsPanel>("UI/AdsPanel");
  ASSERT_NE(panel, nullptr);
  promo.world.Step();
  ASSERT_EQ(panel->data.size(), 2u);
  EXPECT_TRUE(panel->leftButton->gameObject()->activeSelf());
  panel->ShowAds();
  ASSERT_TRUE(panel->IsShow());

  panel->UpdateBackground(1);  // the last entry: the player group
  EXPECT_EQ(panel->freeButtonText->text, "Join the Group");
  panel->rightButton->onClick.Invoke();
  EXPECT_EQ(panel->curIndex, 0);
  EXPECT_EQ(panel->freeButtonText->text, "Play Free");
  panel->leftButton->onClick.Invoke();
  EXPECT_EQ(panel->curIndex, 1);
  panel->UpdateBackground(7);  // no such entry: nothing changes
  EXPECT_EQ(panel->curIndex, 1);

  panel->freePlayButton->onClick.Invoke();
  EXPECT_EQ(engine::Application::openedUrls().back(), Util::QQGroupUrl());
  EXPECT_FALSE(panel->IsShow());
}

// An entry whose address is empty is left out; with none left the carousel never shows.
TEST(Carousel, LeavesOutEntriesWithoutAnAddress) {
  {
    PromoWorld promo(Urls{{"qqGroup", ""}});
    AdsPanel* panel = promo.Make<AdsPanel>("UI/AdsPanel");
    promo.world.Step();
    ASSERT_EQ(panel->data.size(), 1u);
    EXPECT_FALSE(panel->leftButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rightButton->gameObject()->activeSelf());
    panel->ShowAds();
    panel->freePlayButton->onClick.Invoke();
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://taptap.example.com/app/210037");
  }
  PromoWorld promo(Urls{{"qqGroup", ""}, {"adsPanel.link", ""}});
  AdsPanel* panel = promo.Make<AdsPanel>("UI/AdsPanel");
  promo.world.Step();
  EXPECT_TRUE(panel->data.empty());
  panel->ShowAds();
  EXPECT_FALSE(panel->IsShow());
}

TEST(JoinQQButton, OpensTheGroupOrHidesWithoutAnAddress) {
  for (bool configured : {true, false}) {
    PromoWorld promo(configured ? Urls{{"qqGroup", "https://group.example.com/ours"}}
                                : Urls{{"qqGroup", ""}});
    engine::GameObject* root = engine::GameObject::Create("QQ", nullptr, true);
    auto* join = root->AddComponent<JoinQQ>();
    join->btn.Reset(root->AddComponent<engine::Button>());
    promo.world.Step();
    EXPECT_EQ(root->activeSelf(), configured);
    if (configured) {
      join->btn->onClick.Invoke();
      EXPECT_EQ(engine::Application::openedUrls().back(), "https://group.example.com/ours");
    }
  }
}

// Store pages are settings patterns; the title's Android id and store number fill them.
TEST(StorePages, ComeFromTheSettingsPatterns) {
  PromoWorld promo(Urls{{"store.TapTap", "https://store.example.net/t/{id}?pkg={package}"}});
  const QuorGameData& brimble = promo.Entry(EGameType::Brimble);
  EXPECT_EQ(brimble.android_TAP_URL, "https://store.example.net/t/210037?pkg=com.quorgame.brimble");
  EXPECT_EQ(brimble.androidUrl,
            "https://play.example.com/store/apps/details?id=com.quorgame.brimble");
  for (const auto& [key, url] : StudioUrls::Defaults()) {
    EXPECT_NE(url.find(".example.com/"), std::string::npos) << key << " " << url;
  }
}

}  // namespace

namespace {

// The result screen's slot holds a real promotion card: over many results it shows
// an advertised title on most of them, and the rate button and the card go when the
// channel's store has no page for them.
TEST(ResultScreenPromotion, ShowsARealCardAndHidesWhatCannotOpen) {
  RegisterGameTypes();  // the result screen's own types
  for (bool storePages : {true, false}) {
    PromoWorld promo(storePages ? Urls{} : Urls{{"store.TapTap", ""}});
    ResultPanel* result = promo.Make<ResultPanel>("UI/ResultPanel");
    ASSERT_NE(result, nullptr);
    promo.world.Step();
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
      result->ShowResult(false);
      promo.world.Step();
      engine::GameObject* card = result->moreGameItem.get();
      if (card->activeSelf()) {
        ++shown;
        auto* item = card->GetComponent<QuorGameItem>();
        ASSERT_TRUE(item->data);
        EXPECT_EQ(item->data->gameType, EGameType::Brimble);
        EXPECT_EQ(item->name->text, "Brimble");
      }
      EXPECT_FALSE(result->rateUsBtn->gameObject()->activeSelf()) << "no rating asked after a loss";
      result->Hide();
    }
    result->ShowResult(true);
    EXPECT_EQ(result->rateUsBtn->gameObject()->activeSelf(), storePages);
    result->Hide();
    if (storePages) {
      EXPECT_GT(shown, 10) << "about 85 % of results carry the card";
    } else {
      EXPECT_EQ(shown, 0);
    }
  }
}

}  // namespace

namespace {

// Every title of the catalogue (the App Store one included) has its icon and, in
// each of the four language files, its name and introduction.
TEST(CatalogueArtAndTexts, EveryTitleHasItsIconAndItsTextsInEveryLanguage) {
  PromoWorld promo({}, EChannelType::AppleStore);
  ASSERT_EQ(promo.main->quorGameDataList.size(), 31u);
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  for (const QuorGameData& data : promo.main->quorGameDataList) {
    EXPECT_TRUE(ui->GetGameIcon(data.iconName)) << data.iconName;
  }
  for (Language language :
       {Language::Chinese, Language::ChineseTraditional, Language::English, Language::Spanish}) {
    promo.localization->SetLanguage(language);
    for (const QuorGameData& data : promo.main->quorGameDataList) {
      const std::string title = ToString(data.gameType);
      EXPECT_FALSE(promo.localization->GetString("game_" + title + "_name").empty()) << title;
      EXPECT_FALSE(promo.localization->GetString("game_" + title + "_intro").empty()) << title;
    }
  }
}

}  // namespace

// HYKBManager's store half against the store simulator over loopback: the result
// texts, the version comparison, activity codes and the update check's paths.
#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "engine/platform/Application.h"
#include "studio/HYKBManager.h"
#include "studio/HykbStore.h"
#include "studio/HykbTitles.h"
#include "studio/HykbToken.h"

namespace {

using sdktest::StoreWorld;

// The code is matched as a whole string: "10", "1000" and " 100" find nothing although they
// resemble "100". An unknown code gives an empty text, while 112 has its own number as its text.
TEST(HykbStoreTexts, EveryResultCodeHasItsTextAndOthersNone) {
  EXPECT_EQ(HykbStore::GetKeyCodeTip("100"), "兑换成功");
  EXPECT_EQ(HykbStore::GetKeyCodeTip("108"), "礼包码已被使用");
  EXPECT_EQ(HykbStore::GetKeyCodeTip("112"), "112");
  EXPECT_EQ(HykbStore::GetKeyCodeTip("116"), "设备号为空或格式错误");
  for (const char* other : {"113", "117", "10", "1000", "", " 100"})
    EXPECT_EQ(HykbStore::GetKeyCodeTip(other), "");
  EXPECT_EQ(HykbStore::MD5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// The piece after the last dot is read as a number, and a text without a dot is read whole. A
// piece that isn't a number gives 0, and so does 99999999999, which is too large for 32 bits.
TEST(HykbStoreVersion, TheLastDottedPieceIsTheVersionNumber) {
  EXPECT_EQ(HykbStore::LastVersionPiece("1.0.7"), 7);
  EXPECT_EQ(HykbStore::LastVersionPiece("1.0.b"), 0);
  EXPECT_EQ(HykbStore::LastVersionPiece("12"), 12);
  EXPECT_EQ(HykbStore::LastVersionPiece(""), 0);
  EXPECT_EQ(HykbStore::LastVersionPiece("1.0.99999999999"), 0);
  // The last piece of "1.0.7" is 7, so version 6 is lower and version 7 is not. The later checks
  // use version 1, which would be lower, so the false results come from force_update "-1" and from
  // a code other than "100".
  CheckUpdateData cud{"100", CheckUpdateResultData{"", "", "0", "", "1.0.7"}};
  EXPECT_TRUE(HykbStore::VersionIsLower(cud, 6));
  EXPECT_FALSE(HykbStore::VersionIsLower(cud, 7));
  cud.result->force_update = "-1";
  EXPECT_FALSE(HykbStore::VersionIsLower(cud, 1));
  cud.result->force_update = "0";
  cud.code = "101";
  EXPECT_FALSE(HykbStore::VersionIsLower(cud, 1));
}

// A refused table names the file and the path of the bad entry in its error, so that the entry can
// be found in the JSON. An unknown title, an id with a letter and a page address containing ".."
// are each refused.
TEST(HykbStoreTitles, TheTableIsValidatedAndPagesExistOnlyForTwoTitles) {
  std::map<EGameType, HykbTitle> table;
  std::string error;
  EXPECT_FALSE(HykbTitles::Parse(nlohmann::json::parse(R"({"titles":{"Nobody":{"gameId":"1"}}})"),
                                 "f.json", table, error));
  EXPECT_EQ(error, "f.json: titles.Nobody: not a title of the studio");
  EXPECT_FALSE(HykbTitles::Parse(
      nlohmann::json::parse(R"({"titles":{"Brimble":{"gameId":"12a"}}})"), "f.json", table, error));
  EXPECT_EQ(error, "f.json: titles.Brimble.gameId: not an id of digits");
  EXPECT_FALSE(HykbTitles::Parse(
      nlohmann::json::parse(R"({"titles":{"Brimble":{"gameId":"1","gamePage":"http://x/../y"}}})"),
      "f.json", table, error));
  // A secure string is either empty or 32 characters long; 31 characters or upper-case letters are
  // refused.
  EXPECT_TRUE(HykbTitles::IsSecureString(""));
  EXPECT_TRUE(HykbTitles::IsSecureString(std::string(32, 'a')));
  EXPECT_FALSE(HykbTitles::IsSecureString(std::string(32, 'A')));
  EXPECT_FALSE(HykbTitles::IsSecureString(std::string(31, 'a')));

  // The root is set before the lookups. A title without an id gives an empty string instead of an
  // error.
  engine::Resources::SetRoot(TRICKPATH_ASSETS);
  EXPECT_EQ(HykbStore::GetHYKBGameId(EGameType::TrickPath), "10230");
  EXPECT_EQ(HykbStore::GetHYKBGameId(EGameType::Zephel), "");
}

// The service key is given both to the platform settings and to the simulator, so that the two
// sides work out the same tokens.
class HykbStoreTest : public ::testing::Test {
 protected:
  HykbStoreTest()
      : store(false, [](engine::PlatformSettings& s) {
          s.file["store"] = {{"hykbServiceKey", "0123456789abcdef"},
                             {"hykbSecure", {{"Brimble", std::string(32, 'c')}}}};
        }) {
    StoreSimConfig config;
    config.hykbServiceKey = "0123456789abcdef";
    store.simulator->SetConfig(config);
    // The holder is built detached, so that the scene, the title and the UI root are set before
    // Adopt brings it into the scene. Adopt takes over ownership, and `manager` stays a plain
    // pointer into the adopted object.
    auto holder = engine::GameObject::CreateDetached("HYKBManager");
    manager = holder->AddComponent<HYKBManager>();
    manager->mainScene = "";  // no game scene to load in this test
    manager->gameType = EGameType::Brimble;
    manager->uiRoot.Reset(engine::GameObject::Create("UIRoot", holder->transform()));
    engine::GameObject::Adopt(std::move(holder), nullptr);
    // Two frames let the manager start before a test uses it.
    store.world.Step(2);
  }
  // A missing root counts as hidden, so the pointer is tested before activeSelf is asked.
  bool UiRootShown() const { return manager->uiRoot.get() && manager->uiRoot.get()->activeSelf(); }

  StoreWorld store;
  HYKBManager* manager = nullptr;
  sdktest::LogLines log;
};

TEST_F(HykbStoreTest, ActivityCodesCallBackOnlyForASuccess) {
  struct Case {
    std::string key;
    bool success;
  };
  const std::vector<Case> cases = {{" KB100-SPRING ", true},
                                   {"KB112-SPRING", false},
                                   {"KB108-USED", false},
                                   {"UNKNOWNCODE", false}};
  for (const auto& c : cases) {
    // Counted afresh for each key, so a callback that ran twice for one success would fail as
    // well.
    int called = 0;
    manager->UseActivityKey(c.key, false, [&] { ++called; });
    store.WaitForAnswers();
    EXPECT_EQ(called, c.success ? 1 : 0) << c.key;
  }
  const auto received = store.simulator->received();
  ASSERT_EQ(received.size(), cases.size());
  // The first form belongs to " KB100-SPRING ". Its key must arrive without the spaces, and the
  // token must be made from the trimmed key too.
  const auto& form = received[0];
  std::vector<std::string> names;
  for (const auto& [name, value] : form.fields) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ac", "ts", "key", "gid", "secure", "device", "token"}));
  EXPECT_EQ(form.Field("key"), "KB100-SPRING");
  EXPECT_EQ(form.Field("gid"), "10231");
  EXPECT_EQ(form.Field("secure"), std::string(32, 'c'));
  EXPECT_EQ(form.Field("token"), HykbToken::Activity(form.Field("ts"), "KB100-SPRING"));
  EXPECT_FALSE(form.Field("device").empty());
  // Neither the secure string nor the token is logged.
  EXPECT_FALSE(log.Contains(std::string(32, 'c')));
  EXPECT_FALSE(log.Contains(form.Field("token")));
  // The masked fields prove that the form was logged, so the checks for absent secrets don't pass
  // on an empty log.
  EXPECT_TRUE(log.Contains("secure=***"));
  EXPECT_TRUE(log.Contains("key=***"));
  EXPECT_FALSE(log.Contains("KB108-USED"));
}

// CheckUpdate hides the UI root unless the answer is complete and its version is higher than the
// running one; a failed request or an unreadable answer hides it too.
TEST_F(HykbStoreTest, TheUpdateCheckKeepsTheInterfaceOnlyForALowerVersion) {
  struct Case {
    const char* name;
    std::string lastVersion;
    std::string force;
    std::optional<StoreSimAnswer> answer;
    bool interfaceStays;
    std::string logLine;
  };
  // Without a scripted answer the simulator replies from its configuration. There "1.0.b" counts
  // as version 0 and is not higher. A 500 is reported as a missing result, a dropped connection as
  // a failed parse.
  const std::vector<Case> cases = {
      {"higher answer", "1.0.7", "0", std::nullopt, true, "版本比较低，需要弹窗"},
      {"letter", "1.0.b", "0", std::nullopt, false, "当前版本比较高,不需要弹窗"},
      {"force -1", "1.0.7", "-1", std::nullopt, false, "解析成功 : 100"},
      {"malformed", "1.0.7", "0", StoreSimAnswer::MalformedBody(), false, "解析失败"},
      {"no result", "1.0.7", "0", StoreSimAnswer::WithBody(200, R"({"code":"100"})"), false,
       "result 解析失败"},
      {"result of the wrong type", "1.0.7", "0",
       StoreSimAnswer::WithBody(200, R"({"code":"100","result":{"force_update":0}})"), false,
       "result 解析失败"},
      {"server error", "1.0.7", "0", StoreSimAnswer::WithStatus(500), false, "result 解析失败"},
      {"dropped", "1.0.7", "0", StoreSimAnswer::Dropped(), false, "解析失败"},
  };
  for (const auto& c : cases) {
    StoreSimConfig config;
    config.hykbServiceKey = "0123456789abcdef";
    config.lastClientVersion = c.lastVersion;
    config.forceUpdate = c.force;
    store.simulator->SetConfig(config);
    if (c.answer) store.simulator->Script(StoreSettings::kCheckUpdatePath, *c.answer);
    // An earlier case may have hidden the root and left its lines in the log, so both are reset
    // before the check runs.
    manager->uiRoot.get()->SetActive(true);
    log.lines.clear();
    manager->CheckUpdate();
    store.WaitForAnswers();
    EXPECT_EQ(UiRootShown(), c.interfaceStays) << c.name;
    EXPECT_TRUE(log.Has(c.logLine)) << c.name;
  }
  // The token is worked out again from the game id, the service key and the timestamp that was
  // sent.
  const auto form = store.simulator->received().front();
  EXPECT_EQ(form.Field("token"),
            HykbToken::GameAction("10231", "0123456789abcdef", form.Field("ts")));
  EXPECT_FALSE(log.Contains("0123456789abcdef"));
}

TEST_F(HykbStoreTest, OpeningAGameFallsBackToItsWebPageAndRefusesOtherIds) {
  // In this mode the addresses can be read back from openedUrls.
  engine::Application::SetUrlMode(engine::Application::UrlMode::Record);
  manager->OpenOnHYKBApp("10231");
  manager->OpenOnHYKBApp("../../etc");
  // The second id is not made of digits and must be refused, so a single address is recorded.
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0], store.simulator->Host() + "/a/10231.htm");
  EXPECT_EQ(HykbStore::GetHYKBGameUrl(EGameType::Brimble),
            store.simulator->Host() + "/a/10231.htm");
  EXPECT_EQ(HykbStore::GetHYKBForumUrl(EGameType::Caskel),
            store.simulator->Host() + "/f/10232.htm");
  // TrickPath has an id but no game page, and the fixture sets a secure string for Brimble alone;
  // both lookups give an empty string.
  EXPECT_EQ(HykbStore::GetHYKBGameUrl(EGameType::TrickPath), "");
  EXPECT_EQ(HykbStore::GetHYKBGameSecure(EGameType::Caskel), "");
}

}  // namespace

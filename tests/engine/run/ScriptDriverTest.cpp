#include <gtest/gtest.h>

#include <sstream>

#include "engine/EngineTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/EngineCommands.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptParser.h"

using namespace engine;

namespace {

class Panel : public Behaviour {
 public:
  Ref<GameObject> button;
  std::vector<Ref<GameObject>> items;
};

void RegisterPanel() {
  RegisterEngineTypes();
  TypeRegistry::Instance()
      .Register<Panel, Behaviour>("DriverTestPanel")
      .Field("button", &Panel::button)
      .Field("items", &Panel::items);
}

TEST(ScriptParserTest, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"wait 2", {"wait", "2"}},
      {"  click   Canvas/Play  # press play", {"click", "Canvas/Play"}},
      {R"(expect text Title "Trick Path")", {"expect", "text", "Title", "Trick Path"}},
      {R"(expect text T "a # not a comment")", {"expect", "text", "T", "a # not a comment"}},
      {R"(expect text T "say \"hi\"")", {"expect", "text", "T", "say \"hi\""}},
      {"# only a comment", {}},
  };
  for (auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(ScriptParser::SplitLine(c.line, words, error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
  std::vector<ScriptLine> lines;
  std::string error;
  int errorLine = 0;
  EXPECT_FALSE(ScriptParser::Parse("wait 1\nclick \"open\n", lines, error, errorLine));
  EXPECT_EQ(errorLine, 2);
}

class ScriptDriverTest : public ::testing::Test {
 protected:
  ScriptDriverTest() : driver(engine, out, "test.script") {
    RegisterPanel();
    EngineCommands::Register(driver);
  }
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    std::string l;
    while (std::getline(in, l)) lines.push_back(nlohmann::json::parse(l));
    return lines;
  }
  Engine engine;
  std::ostringstream out;
  ScriptDriver driver;
};

TEST_F(ScriptDriverTest, WaitRunsFramesAndSummaryCountsThem) {
  EXPECT_EQ(driver.RunText("wait 1\nframes 3\n"), 0);
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["event"], "summary");
  EXPECT_EQ(lines.back()["frames"], 33);
}

TEST_F(ScriptDriverTest, BadLinesEndTheRunWithTheirLineNumber) {
  struct Case {
    const char* script;
    int line;
    const char* reason;
  } cases[] = {
      {"wait 1\nfly away\n", 2, "unknown command 'fly'"},
      {"wait soon\n", 1, "wait needs a number of seconds"},
      {"frames\n", 1, "usage: frames N"},
      {"\n\nexpect active Nobody true\n", 3, "no active object named 'Nobody'"},
  };
  for (auto& c : cases) {
    out.str("");
    ScriptDriver d(engine, out, "test.script");
    EngineCommands::Register(d);
    EXPECT_EQ(d.RunText(c.script), 1) << c.script;
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    auto& err = lines[lines.size() - 2];
    EXPECT_EQ(err["event"], "error");
    EXPECT_EQ(err["line"], c.line) << c.script;
    EXPECT_EQ(err["file"], "test.script");
    EXPECT_EQ(err["reason"], c.reason);
  }
}

TEST_F(ScriptDriverTest, TargetsByPathNameAndField) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* play = GameObject::Create("Play", canvas->transform());
  GameObject* item0 = GameObject::Create("Item", canvas->transform());
  GameObject* item1 = GameObject::Create("Item", canvas->transform());
  Panel* panel = canvas->AddComponent<Panel>();
  panel->button = play;
  panel->items = {item0, item1};
  std::string error;
  EXPECT_EQ(driver.ResolveTarget("Canvas/Play", error), play);
  EXPECT_EQ(driver.ResolveTarget("Play", error), play);
  EXPECT_EQ(driver.ResolveTarget("DriverTestPanel.button", error), play);
  EXPECT_EQ(driver.ResolveTarget("DriverTestPanel.items[1]", error), item1);
  struct Bad {
    const char* target;
    const char* error;
  } bad[] = {
      {"Item", "the name 'Item' is not unique (2 active objects)"},
      {"Canvas/Nope", "no object at path 'Canvas/Nope'"},
      {"DriverTestPanel.items[7]", "'DriverTestPanel.items[7]' refers to nothing"},
      {"DriverTestPanel.items[x]", "malformed target 'DriverTestPanel.items[x]'"},
      {"DriverTestPanel.colour", "type 'DriverTestPanel' has no reference field 'colour'"},
      {"Nope.button", "unknown type 'Nope' in target 'Nope.button'"},
  };
  for (auto& b : bad) {
    EXPECT_EQ(driver.ResolveTarget(b.target, error), nullptr) << b.target;
    EXPECT_EQ(error, b.error);
  }
}

TEST_F(ScriptDriverTest, ExpectActiveChecksTheOwnFlag) {
  GameObject* door = GameObject::Create("Door");
  door->SetActive(false);
  EXPECT_EQ(driver.RunText("expect active Door false\n"), 0);
  out.str("");
  ScriptDriver d(engine, out, "test.script");
  EngineCommands::Register(d);
  EXPECT_EQ(d.RunText("expect active Door true\n"), 1);
}

}  // namespace

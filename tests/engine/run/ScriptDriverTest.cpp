/*
 * Checks the path of a text script from raw lines to JSON output. ScriptParser splits the text
 * into words, and a ScriptDriver holding the commands from EngineCommands runs them against an
 * Engine and writes one JSON object per line, ending with a summary. The tests judge a run by its
 * exit status and by reading those lines back. Drivers used in one test write to the same stream,
 * so it is emptied before the next run. Other tests resolve targets without a script, or step a
 * script frame by frame with Begin and StepFrame instead of RunText.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/EngineTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/EngineCommands.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptParser.h"

using namespace engine;

namespace {

// A component with one reference field and one list of references, the two kinds that a
// "Type.field" target can name.
class Panel : public Behaviour {
 public:
  Ref<GameObject> button;
  std::vector<Ref<GameObject>> items;
};

// The engine's own types go in first, then Panel with Behaviour as its second type argument.
// Scripts see the names given here, so a target says DriverTestPanel and not Panel. The fixture
// calls this for each of its tests, so the shared registry gets the same registration again when
// several run in one process.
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
  // Quotes join words and are dropped, \" inside them gives a plain quote, and # starts a comment
  // only outside them. A line with nothing but a comment succeeds with no words, which is not an
  // error.
  for (auto& c : cases) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(ScriptParser::SplitLine(c.line, words, error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
  std::vector<ScriptLine> lines;
  std::string error;
  int errorLine = 0;
  // The quote opened on the second line is never closed. Line numbers count from 1, hence the 2.
  EXPECT_FALSE(ScriptParser::Parse("wait 1\nclick \"open\n", lines, error, errorLine));
  EXPECT_EQ(errorLine, 2);
}

class ScriptDriverTest : public ::testing::Test {
 protected:
  ScriptDriverTest() : driver(engine, out, "test.script") {
    RegisterPanel();
    EngineCommands::Register(driver);
  }
  // Reads a copy of the output and leaves the stream as it was, so a second run in the same test
  // would show the first run's lines too unless out is emptied. A line that is not valid JSON
  // makes parse throw, which fails the test.
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    std::string l;
    while (std::getline(in, l)) lines.push_back(nlohmann::json::parse(l));
    return lines;
  }
  // The driver is built from engine and out, so both must be declared before it: members are
  // constructed in this order and destroyed in reverse.
  Engine engine;
  std::ostringstream out;
  ScriptDriver driver;
};

TEST_F(ScriptDriverTest, WaitRunsFramesAndSummaryCountsThem) {
  EXPECT_EQ(driver.RunText("wait 1\nframes 3\n"), 0);
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["event"], "summary");
  // One second of waiting is 30 frames at the fixed step, and the 3 explicit ones make 33.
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
    // Each case gets a new driver on the fixture's engine and stream, with its own set of
    // commands.
    ScriptDriver d(engine, out, "test.script");
    EngineCommands::Register(d);
    EXPECT_EQ(d.RunText(c.script), 1) << c.script;
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    // The summary is the last line, so the error that ended the run is the one before it.
    auto& err = lines[lines.size() - 2];
    EXPECT_EQ(err["event"], "error");
    EXPECT_EQ(err["line"], c.line) << c.script;
    EXPECT_EQ(err["file"], "test.script");
    EXPECT_EQ(err["reason"], c.reason);
  }
}

// A byte-order mark starts the script; screenshots need a plain name; a long word is
// quoted only in part.
TEST_F(ScriptDriverTest, MarkedScriptsRunAndBadWordsAreRefusedBriefly) {
  // The three bytes are the UTF-8 byte-order mark. Left in place they would become part of the
  // first word, and "wait" would not be recognised.
  EXPECT_EQ(driver.RunText("\xEF\xBB\xBFwait 0.1\n"), 0);
  struct Case {
    std::string script;
    std::string reason;
  };
  // The reason keeps the first 200 bytes of the 5000, then an ellipsis (the three escaped bytes in
  // the expected text) and the full length, so a huge word cannot flood the output.
  const std::string longName(5000, 'z');
  const Case cases[] = {
      {"screenshot \"\"\n", "a screenshot name is a plain file name, not ''"},
      {"screenshot .\n", "a screenshot name is a plain file name, not '.'"},
      {"screenshot ../up\n", "a screenshot name is a plain file name, not '../up'"},
      {"screenshot a/b\n", "a screenshot name is a plain file name, not 'a/b'"},
      {longName + "\n", "unknown command '" + std::string(200, 'z') + "\xE2\x80\xA6 (5000 bytes)'"},
  };
  const std::string shots = ::testing::TempDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    out.str("");
    ScriptDriver d(engine, out, "test.script");
    EngineCommands::Register(d, shots);
    EXPECT_EQ(d.RunText(c.script), 1);
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2]["reason"], c.reason);
  }
}

// Numbers that from_chars takes but nothing downstream should see: refused at their
// line with the reason, before a frame runs.
TEST_F(ScriptDriverTest, NumbersThatAreNotFiniteOrOutOfRangeAreRefused) {
  struct Case {
    const char* script;
    const char* reason;
  } cases[] = {
      {"wait nan\n",
       "wait needs a number of seconds: 'nan' is not a finite number; seconds go from 0 to 3600"},
      {"wait inf\n",
       "wait needs a number of seconds: 'inf' is not a finite number; seconds go from 0 to 3600"},
      {"wait 1e8\n",
       "wait needs a number of seconds: '1e8' is out of range (±1000000); seconds go from 0 to "
       "3600"},
      {"wait 5000\n", "wait needs a number of seconds: '5000' seconds is outside 0 .. 3600"},
      {"wait -1\n", "wait needs a number of seconds: '-1' seconds is outside 0 .. 3600"},
      {"wait 1e400\n",
       "wait needs a number of seconds: '1e400' is out of range (±1000000); seconds go from 0 to "
       "3600"},
      {"frames 99999999999\n",
       "frames needs a whole number: '99999999999' is out of range (at most 108000)"},
      {"frames 200000\n", "frames needs a whole number: '200000' is out of range (at most 108000)"},
      {"drag Poster nan 0 0.1\n", "drag needs numbers DX DY SECONDS: 'nan' is not a finite number"},
      {"drag Poster 0 inf 0.1\n", "drag needs numbers DX DY SECONDS: 'inf' is not a finite number"},
      {"drag Poster 1e30 0 0.1\n",
       "drag needs numbers DX DY SECONDS: '1e30' is out of range (±1000000)"},
      {"hold Space -infinity\n",
       "hold needs a number of seconds: '-infinity' is not a finite number; seconds go from 0 to "
       "3600"},
      {"touch down 1 nan,4\n", "touch needs a point X,Y or a target: 'nan' is not a finite number"},
      {"prefs set K float nan\n", "'nan' is not a float: 'nan' is not a finite number"},
      {"prefs set K int 4294967296\n",
       "'4294967296' is not an int: '4294967296' is out of range (at most 2147483647)"},
      {"expect position Poster 1 inf\n",
       "expect position needs numbers X Y [TOLERANCE]: 'inf' is not a finite number"},
      {"circle Poster 1e6 0.1 cw\n", "circle: '1e6' turns is out of range (at most 9000)"},
      {"circle Poster -9001 0.1 ccw\n", "circle: '-9001' turns is out of range (at most 9000)"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    ScriptDriver d(engine, out, "test.script");
    EngineCommands::Register(d);
    EXPECT_EQ(d.RunText(c.script), 1);
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    auto& err = lines[lines.size() - 2];
    EXPECT_EQ(err["event"], "error");
    EXPECT_EQ(err["line"], 1);
    EXPECT_EQ(err["reason"], c.reason);
    // The bad number is on the only line of each script, so a count of 0 shows that it was refused
    // before any stepping.
    EXPECT_EQ(lines.back()["frames"], 0) << "nothing ran";
  }
}

// A target is a path, a bare name that only one active object has, or a registered type with a
// reference field and an optional index. Failure gives a null pointer and a message saying which
// part was wrong.
TEST_F(ScriptDriverTest, TargetsByPathNameAndField) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* play = GameObject::Create("Play", canvas->transform());
  // Two siblings share a name on purpose: the bare name "Item" must be refused rather than pick
  // one of them, while the indexed field can still tell them apart.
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
  // The object must be found although it is inactive, or a script could not expect "false" of it.
  EXPECT_EQ(driver.RunText("expect active Door false\n"), 0);
  out.str("");
  ScriptDriver d(engine, out, "test.script");
  EngineCommands::Register(d);
  EXPECT_EQ(d.RunText("expect active Door true\n"), 1);
}

}  // namespace

namespace {

// Two frames, then the frame count it ended on.
DriverTask<long long> TwoFramesLater(ScriptDriver& d) {
  // The count is read only after both frames have run, and co_return hands it to the task that
  // awaits this one.
  co_await d.RunFrames(2);
  co_return static_cast<long long>(d.engine().clock().frameCount());
}

// Throws after a frame has passed, so the exception arises while the task is being resumed by a
// later step and not in the call that created it. It has to travel to the awaiting task from
// there.
DriverTask<> FrameThenThrow(ScriptDriver& d) {
  co_await d.RunFrames(1);
  throw std::runtime_error("broken");
}

}  // namespace

// Of the four frames, "frames 1" takes the first, "nested" the second and third, and "caught" the
// fourth. The inner tasks must pass their value or exception to the outer one without running a
// frame too many.
TEST_F(ScriptDriverTest, SteppingCommandsResumeFrameByFrameThroughNestedTasks) {
  driver.RegisterStepping("nested", [](ScriptDriver& d, const ScriptLine&) -> DriverTask<> {
    // Tasks that end without a frame go on at once, however many there are.
    for (int i = 0; i < 10000; ++i) co_await d.RunFrames(0);
    // One frame has already gone to the "frames 1" line and the 10000 empty waits add none, so two
    // frames later the count is 3.
    const long long at = co_await TwoFramesLater(d);
    d.Emit("nested", {{"at", at}});
  });
  // The line is used after a suspension and the coroutine keeps only a reference to it, so the
  // ScriptLine must stay alive until the command has ended.
  driver.RegisterStepping("caught", [](ScriptDriver& d, const ScriptLine& line) -> DriverTask<> {
    try {
      co_await FrameThenThrow(d);
    } catch (const std::runtime_error& e) {
      d.Fail(line, e.what());
    }
  });
  // Begin itself runs no frame: the first StepFrame leaves the engine's count at 1.
  driver.Begin(std::string("frames 1\nnested\ncaught\n"));
  int steps = 0;
  while (driver.StepFrame()) {
    ++steps;
    EXPECT_EQ(engine.clock().frameCount(), static_cast<std::uint64_t>(steps));
  }
  EXPECT_EQ(steps, 3);  // the fourth frame ends the script
  // StepFrame returns false from the very call that runs the last frame, so the loop counts 3
  // steps while the summary reports 4 frames.
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(driver.exitStatus(), 1);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "nested");
  EXPECT_EQ(lines[0]["at"], 3);
  EXPECT_EQ(lines[1]["event"], "error");
  EXPECT_EQ(lines[1]["reason"], "broken");
  EXPECT_EQ(lines[2]["frames"], 4);
  // Stepping a finished script is allowed and goes on returning false.
  EXPECT_FALSE(driver.StepFrame());
}

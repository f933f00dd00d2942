// The driver's `expect fit`: a text that fits passes; one that splits a word or starts
// a line with closing punctuation fails the run and is named with the reason.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/RenderSystem.h"
#include "engine/run/EngineCommands.h"
#include "engine/run/ScriptDriver.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiTestScene.h"

using namespace engine;
using engine::test::Layout;
using engine::test::UiTestScene;

namespace {

TEST(ExpectFitTest, NamesTextsThatSplitAWordOrStartALineWithClosingPunctuation) {
  struct Case {
    const char* name;
    const char* text;
    float boxWidth;      // canvas units, 80 units a character at this size
    const char* reason;  // empty: the text fits
  };
  const Case cases[] = {
      {"a short label", "Hi", 400.f, ""},
      {"Chinese wrapped with its comma", "你好世界，再见", 330.f, ""},
      {"a word wider than its box", "Reintentar", 200.f, "a word split"},
      {"a box a single character wide", "好，。", 90.f, "a line starting with closing punctuation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestScene ui{{480, 270}};
    RenderSystem& render = ui.engine.Add<RenderSystem>(RenderSettings{.width = 480, .height = 270});
    ASSERT_TRUE(render.ok());
    auto* text =
        ui.Add("Label", ui.root(), Layout{.size = {c.boxWidth, 1000.f}})->AddComponent<Text>();
    text->text = c.text;
    text->fontSize = 80;
    std::ostringstream out;
    ScriptDriver driver(ui.engine, out, "fit.script");
    EngineCommands::Register(driver);
    const bool fits = *c.reason == '\0';
    EXPECT_EQ(driver.RunText("expect fit\n"), fits ? 0 : 1);
    if (!fits) {
      EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
      EXPECT_NE(out.str().find("Label"), std::string::npos) << "the text is named";
    }
  }
}

}  // namespace

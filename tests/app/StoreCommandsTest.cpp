// The store commands refuse number words that are no whole number, naming the word.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/StoreCommands.h"
#include "engine/kernel/Engine.h"
#include "engine/run/ScriptDriver.h"

namespace {

TEST(StoreCommandsTest, NumberWordsThatAreNoWholeNumberAreRefused) {
  struct Case {
    const char* script;
    const char* reason;
  };
  // The first two rows differ in kind: 1e400 is rejected as a number form, while 99999999999 is a
  // whole number but exceeds the int limit, so the message names the limit instead.
  const Case cases[] = {
      {"taptap compliance 1e400\n", "taptap compliance: '1e400' is not a whole number"},
      {"taptap compliance 99999999999\n",
       "taptap compliance: '99999999999' is out of range (at most 2147483647)"},
      {"expect free hints nan\n", "expect free hints: 'nan' is not a whole number"},
      {"expect free hints 3.5\n", "expect free hints: '3.5' is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh engine, stream and driver for each row keep one script's error out of the next row's
    // output.
    engine::Engine engine;
    std::ostringstream out;
    engine::ScriptDriver driver(engine, out, "test.script");
    StoreCommands::Register(driver);
    EXPECT_EQ(driver.RunText(c.script), 1);
    std::istringstream in(out.str());
    std::string line, error;
    while (std::getline(in, line)) {
      // Output is read line by line and the last error event wins; only that line is parsed as
      // JSON.
      if (line.find("\"event\":\"error\"") != std::string::npos) error = line;
    }
    ASSERT_FALSE(error.empty()) << out.str();
    EXPECT_EQ(nlohmann::json::parse(error)["reason"], c.reason);
  }
}

}  // namespace

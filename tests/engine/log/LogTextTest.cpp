/*
 * Checks the two limits on text that goes into the log: Quote escapes and shortens a single word,
 * and Log caps the finished line before listeners get it. Both state the original length when they
 * cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogText.h"

using engine::Log;
using engine::LogText;

namespace {

TEST(LogTextTest, QuotedWordsAreEscapedAndCutWithTheirLength) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string quoted;
  };
  // A cut never splits a character: with a limit of 4, two three-byte characters keep only the
  // first, then an ellipsis and the full length of 6 bytes. The control-character row passes its
  // length of 7 because the text contains a zero byte. One literal is split before "fed" so that
  // its letters aren't read as part of the hex escape.
  const Case cases[] = {
      {"short", "CurGameLevel", 120, "'CurGameLevel'"},
      {"cut", std::string(500, 'k'), 4, "'kkkk\xE2\x80\xA6' (500 bytes)"},
      {"cut between characters", "\xE8\x84\x91\xE6\xB4\x9E", 4,
       "'\xE8\x84\x91\xE2\x80\xA6' (6 bytes)"},
      {"line breaks and controls", std::string("a\nb\r\t\0\x1b", 7), 120,
       "'a\\nb\\r\\t\\x00\\x1B'"},
      {"bidirectional override",
       "abc\xE2\x80\xAE"
       "fed",
       120, "'abc\\u202Efed'"},
      {"isolate", "\xE2\x81\xA6x", 120, "'\\u2066x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LogText::Quote(c.text, c.maxBytes), c.quoted);
  }
}

// A 50 MB key in a message reaches listeners as one capped line.
TEST(LogTextTest, EveryLogLineIsCapped) {
  std::vector<std::string> lines;
  const int id =
      Log::AddListener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  // Keeps the huge line off the terminal. Echo and listeners are global, so both are put back
  // before the assertions can end the test.
  Log::SetEchoToStderr(false);
  Log::Error("no text for key {}", std::string(50u << 20, 'x'));
  Log::SetEchoToStderr(true);
  Log::RemoveListener(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LE(lines[0].size(), LogText::kMaxLineBytes + 40);
  // 50 << 20 is 52428800, plus the 16 bytes of "no text for key ": the note counts the whole
  // message, not just the key.
  EXPECT_NE(lines[0].find("(52428816 bytes)"), std::string::npos)
      << lines[0].substr(lines[0].size() - 40);
}

}  // namespace

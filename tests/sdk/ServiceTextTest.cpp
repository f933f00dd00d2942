// Service texts on their way to the screen and to the log.
#include <gtest/gtest.h>

#include <string>

#include "studio/MaskedLog.h"
#include "studio/ServiceText.h"

namespace {

// Each case feeds raw bytes through Displayable and compares the whole result. The literals are
// split after hex escapes because a following b or c is itself a hex digit and would be read into
// the escape.
TEST(ServiceTextTest, DisplayableDropsWhatWouldGarbleOrDisguiseAMessage) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "Code used", "Code used"},
      {"multi-byte", "礼包码已使用", "礼包码已使用"},
      {"NUL and C0",
       std::string("a\0b\x07"
                   "c",
                   5),
       "abc"},
      {"line breaks and tabs", "one\ntwo\r\tthree", "one two  three"},
      {"DEL and C1",
       "a\x7f"
       "b\xC2\x85"
       "c",
       "abc"},
      {"overrides, isolates and marks",
       "\xE2\x80\xAE"
       "gpj.exe\xE2\x81\xA6\xE2\x80\x8F",
       "gpj.exe"},
      {"invalid UTF-8",
       "a\xFF"
       "b\xE4\xB8",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"only controls", std::string("\0\n", 2), ""},
  };
  // Line breaks and tabs turn into one space apiece, so the pair \r\t gives two, yet a text of
  // nothing but controls ends up empty. Malformed UTF-8 gives one U+FFFD per bad byte: the cut-off
  // pair E4 B8 gives two.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ServiceText::Displayable(c.text), c.shown);
  }
}

TEST(ServiceTextTest, SecretsAreMaskedByValueAnywhereInAnAnswer) {
  engine::WebForm form;
  form.Add("gift_code", "TRICKPATH01");
  form.Add("sign", "0123abcd");
  form.Add("nonce_str", "visible");
  const auto secrets = MaskedLog::Secrets(form);
  // Two rules meet here. The form's gift_code and sign values are masked wherever they occur, even
  // inside another field's text, while the answer's own sign field is masked by its key, since its
  // value x is not in the form. The nonce_str value is not a secret and stays readable.
  EXPECT_EQ(MaskedLog::Body(R"({"info":{"dev_message":"TRICKPATH01/0123abcd/visible"},"sign":"x"})",
                            secrets),
            R"({"info":{"dev_message":"***/***/visible"},"sign":"***"})");
  EXPECT_EQ(MaskedLog::Text("echo TRICKPATH01\n", secrets), "'echo ***\\n'");
  EXPECT_EQ(MaskedLog::Body("{\"m\":\"\xE2\x80\xAE\"}"), "{\"m\":\"\\u202E\"}");
}

}  // namespace

#include "image/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

TEST(JsonString, EscapesWhatJsonForbidsAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"", R"("")"},
      {"plain words", R"("plain words")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\board\x.png)", R"("C:\\board\\x.png")"},
      {R"(\")", R"("\\\"")"},  // a backslash before a quote: both escaped, neither lost
      {"line\nnext\ttab\r", R"("line\u000anext\u0009tab\u000d")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},  // a zero inside does not end the text
      {"\x1f\x7f", "\"\\u001f\x7f\""},            // 0x7f is no control character for JSON
      {"Zoë · 日本 🎲", "\"Zoë · 日本 🎲\""},       // UTF-8 bytes pass as they are
      {"<b>&amp;</b>/", R"("<b>&amp;</b>/")"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

}  // namespace
}  // namespace vm

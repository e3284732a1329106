// The X backend's parts that need no server: the keys it types and the browsers it knows.
#include <gtest/gtest.h>

#include "platform/x11/browser_classes.h"
#include "platform/x11/key_symbols.h"

namespace vm::x11 {
namespace {

TEST(X11Keys, EveryKeyWeTypeHasItsKeysym) {
  const struct {
    Key key;
    unsigned long keysym;
  } cases[] = {{Key::kControl, 0xffe3}, {Key::kZero, '0'}, {Key::kMinus, '-'}, {Key::kEquals, '='}};
  for (const auto& c : cases) EXPECT_EQ(KeySymOf(c.key), c.keysym) << static_cast<int>(c.key);
}

TEST(X11Browsers, ChromiumBrowsersDrawThePageInTheirOwnWindow) {
  const BrowserRules rules = X11BrowserRules();
  EXPECT_EQ(
      rules.page_in_window_classes,
      (std::vector<std::string>{"Chromium", "Google-chrome", "Microsoft-edge", "Brave-browser"}));
  // No class of X is shared with other programs or hosts a browser in a child window.
  EXPECT_TRUE(rules.shared_engine_fragments.empty());
  EXPECT_TRUE(rules.hosted_browsers.empty());
  EXPECT_TRUE(rules.page_child_fragment.empty());
}

}  // namespace
}  // namespace vm::x11

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/window_discovery.h"
#include "tests/platform/fake_system.h"

namespace vm {
namespace {

using test::FakeSystemTest;

class CandidateFilterTest : public FakeSystemTest {
 protected:
  // The filter as the look at the desktop puts it to a shown window.
  bool Listed(WindowHandle window) {
    Rect outer;
    return fake.GetWindowRect(window, outer) &&
           IsCandidateWindow(fake.WindowTitle(window), fake.WindowClassName(window), outer);
  }
};

std::string SwapCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return out;
}

TEST_F(CandidateFilterTest, EveryClassFragmentExcludesWithRegardToCase) {
  for (std::string_view fragment : ExcludedWindowClasses) {
    SCOPED_TRACE(std::string(fragment));
    const WindowHandle inside = AddTop("Pre" + std::string(fragment) + "_v2", "Trivia");
    EXPECT_FALSE(Listed(inside));
    const std::string swapped = SwapCase(fragment);
    if (swapped != fragment) {
      EXPECT_TRUE(Listed(AddTop("Pre" + swapped + "_v2", "Trivia")));
    }
  }
  EXPECT_EQ(ExcludedWindowClasses.size(), 40u);
}

struct FilterCase {
  const char* name;
  const char* class_name;
  std::string title;
  Rect rect;
  bool listed;
};

TEST_F(CandidateFilterTest, EachRuleOfTheFilter) {
  const std::string long_prefix_234(234, 'a');
  const std::string long_prefix_235(235, 'a');
  const FilterCase cases[] = {
      {"browser", "Chrome_WidgetWin_1", "Pogo - Chromium", {0, 0, 900, 700}, true},
      {"empty title", "Chrome_WidgetWin_1", "", {0, 0, 900, 700}, false},
      {"450 wide", "Chrome_WidgetWin_1", "Pogo", {10, 0, 460, 700}, false},
      {"400 high", "Chrome_WidgetWin_1", "Pogo", {0, 10, 900, 410}, false},
      {"451 by 401", "Chrome_WidgetWin_1", "Pogo", {10, 10, 461, 411}, true},
      {"451 by 400", "Chrome_WidgetWin_1", "Pogo", {10, 10, 461, 410}, false},
      {"maximised off the edges", "Chrome_WidgetWin_1", "Pogo", {-8, -8, 1928, 1048}, true},
      {"store title", "ApplicationFrameWindow", "Apps - Microsoft Store", {0, 0, 900, 700}, false},
      {"store title in small letters",
       "ApplicationFrameWindow",
       "apps - microsoft store",
       {0, 0, 900, 700},
       true},
      {"store title in capitals",
       "ApplicationFrameWindow",
       "MICROSOFT STORE",
       {0, 0, 900, 700},
       true},
      {"store ends at char 249", "X", long_prefix_234 + "Microsoft Store", {0, 0, 900, 700}, false},
      {"store cut at char 249", "X", long_prefix_235 + "Microsoft Store", {0, 0, 900, 700}, true},
      {"class ends in Button", "MyToolButton", "Pogo", {0, 0, 900, 700}, false},
      {"class in small letters", "button", "Pogo", {0, 0, 900, 700}, true},
      {"forms with a suffix",
       "WindowsForms10.Window.8.app.0.2bf8098_r9_ad1",
       "Pogo",
       {0, 0, 900, 700},
       false},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow w;
    w.class_name = c.class_name;
    w.title = c.title;
    w.rect = c.rect;
    const WindowHandle window = fake.AddWindow(w);
    EXPECT_EQ(Listed(window), c.listed);
    fake.RemoveWindow(window);
  }
}

TEST_F(CandidateFilterTest, OnlyTheFirst99CharactersOfTheClassCount) {
  EXPECT_FALSE(Listed(AddTop(std::string(93, 'c') + "Button", "Pogo")));
  EXPECT_TRUE(Listed(AddTop(std::string(94, 'c') + "Button", "Pogo")));
}

class ChildSearchTest : public FakeSystemTest {
 protected:
  // browser
  //   frame ("Intermediate", no title)
  //     page ("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window")
  //   second page (same class, later in order)
  //   tab strip ("TabStrip", "new tab - microsoft edge")
  void SetUp() override {
    FakeSystemTest::SetUp();
    browser = AddTop("Chrome_WidgetWin_1", "Pogo - Chromium");
    frame = AddChild(browser, "Intermediate D3D Window", "");
    page = AddChild(frame, "Chrome_RenderWidgetHostHWND", "Chrome Legacy Window");
    second_page = AddChild(browser, "Chrome_RenderWidgetHostHWND", "Second");
    tabs = AddChild(browser, "TabStrip", "new tab - microsoft edge");
    other = AddTop("Other", "Other");
    AddChild(other, "OtherChild", "Microsoft Edge only here");
  }
  WindowHandle browser = 0, frame = 0, page = 0, second_page = 0, tabs = 0, other = 0;
};

TEST_F(ChildSearchTest, FindsTheFirstDescendantAtAnyDepth) {
  EXPECT_EQ(FindChildByClass(fake, browser, "Chrome_RenderWidgetHostHWND"), page);
  EXPECT_EQ(FindChildByClass(fake, frame, "Chrome_RenderWidgetHostHWND"), page);
  EXPECT_EQ(FindChildByClass(fake, browser, "D3D"), frame);
  EXPECT_EQ(FindChildByTitle(fake, browser, "Second"), second_page);
}

TEST_F(ChildSearchTest, ComparesWithoutRegardToCase) {
  EXPECT_EQ(FindChildByTitle(fake, browser, "Microsoft Edge"), tabs);
  EXPECT_EQ(FindChildByClass(fake, browser, "chrome_renderwidgethosthwnd"), page);
  EXPECT_EQ(FindChildByTitle(fake, browser, "CHROME LEGACY"), page);
}

TEST_F(ChildSearchTest, FindsNothingOutsideTheDescendants) {
  EXPECT_EQ(FindChildByTitle(fake, browser, "Pogo"), 0u);  // the parent itself is not searched
  EXPECT_EQ(FindChildByClass(fake, browser, "OtherChild"), 0u);
  EXPECT_EQ(FindChildByTitle(fake, page, "Chrome"), 0u);  // no descendants at all
  EXPECT_EQ(FindChildByTitle(fake, 0, "Microsoft Edge"), 0u);
  EXPECT_EQ(FindChildByTitle(fake, browser, ""), 0u);
}

TEST_F(ChildSearchTest, ReadsAtMost16766CharactersOfAText) {
  const std::string words = "Microsoft Edge";
  fake.Window(tabs)->title = std::string(16766 - words.size(), 'x') + words;
  EXPECT_EQ(FindChildByTitle(fake, browser, words), tabs);
  fake.Window(tabs)->title = std::string(16767 - words.size(), 'x') + words;
  EXPECT_EQ(FindChildByTitle(fake, browser, words), 0u);
}

}  // namespace
}  // namespace vm

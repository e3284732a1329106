#include "platform/browser_rules.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(BrowserRules, ProgramsAndTitles) {
  const struct {
    const char* program;
    bool browser;
  } programs[] = {
      {"chrome.exe", true},     {"MSEDGE.EXE", true},      {"brave.exe", true},
      {"chromium", true},       {"Vivaldi.exe", true},     {"opera.exe", true},
      {"Code.exe", false},      {"Teams.exe", false},      {"slack.exe", false},
      {"notchrome.exe", false}, {"chrome.exe.bak", false}, {"", false},
  };
  for (const auto& c : programs) EXPECT_EQ(IsBrowserProgram(c.program), c.browser) << c.program;

  const struct {
    const char* title;
    bool browser;
  } titles[] = {
      {"Pogo - Google Chrome", true},       {"Pogo - Microsoft Edge", true},
      {"Trivia Practice - Chromium", true}, {"main.cpp - Visual Studio Code", false},
      {"Google Chrome - notes.txt", false}, {"Chromium", false},
  };
  for (const auto& c : titles) EXPECT_EQ(HasBrowserTitle(c.title), c.browser) << c.title;
}

TEST(BrowserRules, ZoomStepsUndoTheSupportedScales) {
  const struct {
    double scale;
    int32_t zoom, steps;  // zoom 0: not supported
  } cases[] = {
      {1.0, 100, 0}, {1.25, 80, 2}, {1.5, 67, 4}, {2.0, 50, 5},
      {3.0, 33, 6},  {1.75, 0, 0},  {1.1, 0, 0},  {2.5, 0, 0},
  };
  for (const auto& c : cases) {
    const ZoomForScale* z = ZoomForDisplayScale(c.scale);
    if (c.zoom == 0) {
      EXPECT_EQ(z, nullptr) << c.scale;
      continue;
    }
    ASSERT_NE(z, nullptr) << c.scale;
    EXPECT_EQ(z->zoom_percent, c.zoom);
    EXPECT_EQ(z->steps_out, c.steps);
  }
  // Dots per inch as the system gives them: 120 and 144 are 125 % and 150 %.
  EXPECT_NE(ZoomForDisplayScale(120 / 96.0), nullptr);
  EXPECT_EQ(ZoomForDisplayScale(144 / 96.0)->zoom_percent, 67);
}

}  // namespace
}  // namespace vm

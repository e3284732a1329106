// Which windows the reader takes for browsers, by the rules of the system the platform plays.
#include <gtest/gtest.h>

#include "game/browser_window.h"
#include "tests/platform/fake_system.h"

namespace vm::test {
namespace {

using BrowserWindowTest = FakeSystemTest;

TEST_F(BrowserWindowTest, OnAWindowsDesktopTheProgramOrTheFrameDecides) {
  const struct {
    const char* name;
    const char* class_name;
    const char* title;
    const char* program;      // "" when the system does not say
    const char* child_title;  // a child window's title; null for none
    bool browser, chromium, zoom_keys;
  } cases[] = {
      {"Chrome", "Chrome_WidgetWin_1", "Pogo", "chrome.exe", nullptr, true, true, true},
      {"an editor of the engine", "Chrome_WidgetWin_1", "Pogo", "Code.exe", nullptr, false, true,
       true},
      {"unknown program, browser title", "Chrome_WidgetWin_1", "Pogo - Google Chrome", "", nullptr,
       true, true, true},
      {"unknown program, other title", "Chrome_WidgetWin_1", "main.cpp - Visual Studio Code", "",
       nullptr, false, true, true},
      {"store frame holding Edge", "ApplicationFrameWindow", "Pogo", "", "Microsoft Edge", true,
       false, false},
      {"store frame holding an app", "ApplicationFrameWindow", "Photos", "", "Photos", false, false,
       false},
      {"Firefox", "MozillaWindowClass", "Pogo", "firefox.exe", nullptr, false, false, true},
      {"an X11 browser class", "Chromium", "Pogo", "", nullptr, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle w = AddTop(c.class_name, c.title);
    if (*c.program != '\0') fake.programs[w] = c.program;
    if (c.child_title != nullptr) AddChild(w, "ApplicationFrameInputSinkWindow", c.child_title);
    EXPECT_EQ(IsBrowser(fake, w), c.browser);
    const std::string class_name = BrowserClassOf(fake, w);
    EXPECT_EQ(IsChromiumBrowser(fake, class_name), c.chromium);
    EXPECT_EQ(TakesZoomKeys(fake, class_name), c.zoom_keys);
    EXPECT_FALSE(DrawsPageInWindow(fake, class_name));
    fake.RemoveWindow(w);
  }
}

TEST_F(BrowserWindowTest, ThePageIsTheEnginesChildOrTheWindowItself) {
  const WindowHandle chrome = AddTop("Chrome_WidgetWin_1", "Pogo");
  const WindowHandle sink = AddChild(chrome, "Intermediate D3D Window", "");
  const WindowHandle page = AddChild(sink, "Chrome_RenderWidgetHostHWND", "Chrome Legacy Window");
  EXPECT_EQ(PageContentWindow(fake, chrome, "Chrome_WidgetWin_1"), page);
  EXPECT_EQ(
      PageContentWindow(fake, AddTop("Chrome_WidgetWin_1", "No page yet"), "Chrome_WidgetWin_1"),
      0u);

  // A system whose browsers draw the page in their own window, as on X11, named whole.
  fake.browser_rules = {};
  fake.browser_rules.page_in_window_classes = {"Chromium"};
  const WindowHandle chromium = AddTop("Chromium", "Pogo - Chromium");
  const WindowHandle lookalike = AddTop("Chromium-helper", "Pogo - Chromium");
  EXPECT_TRUE(IsBrowser(fake, chromium));
  EXPECT_FALSE(IsBrowser(fake, lookalike));
  EXPECT_FALSE(IsBrowser(fake, chrome));  // the other system's class means nothing here
  EXPECT_TRUE(DrawsPageInWindow(fake, "Chromium"));
  EXPECT_TRUE(IsChromiumBrowser(fake, "Chromium") && TakesZoomKeys(fake, "Chromium"));
  EXPECT_EQ(PageContentWindow(fake, chromium, "Chromium"), chromium);
}

TEST(BrowserWindowWithoutPlatform, NothingIsABrowser) {
  SetPlatform(nullptr);
  Platform& inert = ActivePlatform();
  EXPECT_FALSE(IsBrowser(inert, 0x1234));
  EXPECT_FALSE(TakesZoomKeys(inert, "Chrome_WidgetWin_1"));
  EXPECT_EQ(PageContentWindow(inert, 0x1234, "Chrome_WidgetWin_1"), 0u);
}

}  // namespace
}  // namespace vm::test

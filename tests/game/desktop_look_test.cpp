// The one look at the desktop a read starts with: the shown windows front-most first, the
// browsers among them, and the windows over the game window in its own coordinates.
#include <gtest/gtest.h>

#include "game/desktop_look.h"
#include "tests/platform/fake_system.h"

namespace vm::test {
namespace {

using DesktopLookTest = FakeSystemTest;

std::vector<WindowHandle> Handles(const DesktopLook& look) {
  std::vector<WindowHandle> out;
  for (const LookWindow& w : look.windows) out.push_back(w.handle);
  return out;
}

TEST_F(DesktopLookTest, ListsShownWindowsFrontMostFirstAndTheBrowsersAmongThem) {
  const WindowHandle note = AddTop("Notepad", "notes", {0, 0, 300, 200});
  const WindowHandle chrome = AddTop("Chrome_WidgetWin_1", "Trivia - Google Chrome");
  const WindowHandle hidden = AddTop("Chrome_WidgetWin_1", "Other - Google Chrome");
  fake.Window(hidden)->visible = false;
  const WindowHandle minimized = AddTop("Chrome_WidgetWin_1", "Min - Google Chrome");
  fake.Window(minimized)->minimized = true;
  AddChild(chrome, "Chrome_WidgetWin_1", "Child - Google Chrome", {0, 0, 900, 700});
  const WindowHandle small =
      AddTop("Chrome_WidgetWin_1", "Popup - Google Chrome", {0, 0, 300, 300});
  const WindowHandle editor = AddTop("Chrome_WidgetWin_1", "main.cpp - Visual Studio Code");
  fake.programs[editor] = "Code.exe";
  fake.foreground = chrome;
  fake.cursor = {40, 50};
  fake.left_down = true;

  DesktopLook look = LookAtDesktop(fake);
  EXPECT_EQ(Handles(look), (std::vector<WindowHandle>{note, chrome, small, editor}));
  EXPECT_EQ(look.browsers, std::vector<WindowHandle>{chrome});
  EXPECT_EQ(look.foreground, chrome);
  EXPECT_EQ(look.pointer, (Point{40, 50}));
  EXPECT_TRUE(look.primary_down);
  EXPECT_EQ(look.TopWindowAt({10, 10}), note);
  EXPECT_EQ(look.TopWindowAt({400, 400}), chrome);
  EXPECT_EQ(look.TopWindowAt({1500, 900}), 0u);

  // With the game window known, nothing behind it is looked at and no browser is listed; the
  // look goes on to the game window.
  const DesktopLook known = LookAtDesktop(fake, chrome);
  EXPECT_EQ(Handles(known), (std::vector<WindowHandle>{note, chrome}));
  EXPECT_TRUE(known.browsers.empty());
  EXPECT_EQ(known.game_window, chrome);
  EXPECT_EQ(known.covers, (std::vector<Rect>{{0, 0, 299, 199}}));
}

TEST_F(DesktopLookTest, CoversAreTheWindowsInFrontWhereTheyOverlapInGameCoordinates) {
  AddTop("Notification", "", {900, 500, 1200, 600});
  AddTop("Notepad", "notes", {1000, 0, 1400, 300});
  const WindowHandle game =
      AddTop("Chrome_WidgetWin_1", "Trivia - Google Chrome", {100, 50, 1000, 750});
  AddTop("Notepad", "behind", {0, 0, 1900, 1000});
  fake.display_scale = 1.5;
  DesktopLook look = LookAtDesktop(fake);
  ASSERT_TRUE(LookAtGameWindow(fake, look, game));
  EXPECT_EQ(look.game_rect, (Rect{100, 50, 1000, 750}));
  EXPECT_EQ(look.game_class, "Chrome_WidgetWin_1");
  EXPECT_DOUBLE_EQ(look.scale, 1.5);
  // The toast reaches 100 columns into the game window; the window beside it none.
  EXPECT_EQ(look.covers, (std::vector<Rect>{{800, 450, 1099, 549}}));
  EXPECT_TRUE(AnyCovers(look.covers, {700, 400, 800, 450}));
  EXPECT_FALSE(AnyCovers(look.covers, {700, 400, 799, 449}));
  EXPECT_FALSE(LookAtGameWindow(fake, look, 0x9999));
}

}  // namespace
}  // namespace vm::test

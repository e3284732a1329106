#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "recording_hooks.h"
#include "settings/config.h"
#include "settings/settings_file.h"
#include "ui/main_layout.h"
#include "ui/maker_info.h"
#include "ui/resource_ids.h"
#include "ui/win32/about_dlg.h"
#include "ui/win32/main_dialog.h"
#include "ui/win32/own_window.h"
#include "ui/win32/web_page.h"

namespace vm {
namespace {

std::vector<std::string> g_opened_pages;
void RecordPage(const std::string& url) {
  g_opened_pages.push_back(url);
}

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveSettingsFile();
    Settings = SettingsRecord{};
    g_opened_pages.clear();
    SetWebPageOpener(&RecordPage);
  }
  void TearDown() override {
    dialog_.reset();
    SetWebPageOpener(nullptr);
    RemoveSettingsFile();
  }

  CBaseTemplateDlg& Open() {
    dialog_ = std::make_unique<CBaseTemplateDlg>(&hooks_, &support_);
    support_.dialog = dialog_.get();
    EXPECT_TRUE(dialog_->Create());
    PumpFor(100);
    return *dialog_;
  }
  HWND hwnd() const { return dialog_->GetSafeHwnd(); }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(hwnd(), id)) != FALSE; }
  std::string Text(int id) const {
    char text[64] = {};
    GetDlgItemTextA(hwnd(), id, text, sizeof text);
    return text;
  }

  RecordingHooks hooks_;
  RecordingSupport support_;
  std::unique_ptr<CBaseTemplateDlg> dialog_;
};

TEST_F(MainDialogTest, ButtonsSitAtTheirPixelPlaces) {
  Open();
  for (const ControlPlacement& p : kPlayButtonLayout) {
    EXPECT_EQ(ControlRect(hwnd(), p.id), EdgeRectAt(p.x, p.y, p.width, p.height)) << p.id;
  }
}

TEST_F(MainDialogTest, StartUpShowsTheSkinSizeAndTheCounters) {
  Open();
  EXPECT_EQ(ClientRectOf(hwnd()), (EdgeRect{0, 0, 227, 328}));
  EXPECT_EQ(ControlRect(hwnd(), IDC_HINT_DISPLAY), (EdgeRect{8, 11, 220, 188}));
  EXPECT_EQ(dialog_->PaneText(kGamesPane), "Games: 0");
  EXPECT_EQ(dialog_->PaneText(kLearnedPane), "Learned: 17");
  EXPECT_TRUE(dialog_->IsExpanded());
  EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"prepare", "finish"}));
  const std::array<EdgeRect, kPaneCount> panes = PaneRects(227, 328);
  for (int pane = 0; pane < kPaneCount; ++pane) EXPECT_EQ(dialog_->PaneRect(pane), panes[pane]);
}

TEST_F(MainDialogTest, SettingsAreLoadedBetweenTheTwoStartUpHooks) {
  for (bool on_top : {false, true}) {
    CConfig config;
    SettingsRecord stored;
    stored.AlwaysOnTop = on_top;
    WriteSettings(config, stored);
    Settings = SettingsRecord{};
    Settings.AlwaysOnTop = !on_top;
    Open();
    EXPECT_EQ(hooks_.always_on_top_before_load, !on_top);
    EXPECT_EQ(hooks_.always_on_top_after_load, on_top);
    const bool topmost = (GetWindowLongA(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    EXPECT_EQ(topmost, on_top);
    dialog_.reset();
  }
}

TEST_F(MainDialogTest, WindowSizeForEachResolutionStep) {
  struct Case {
    int dpi_sum;
    int32_t width, height;
  } cases[] = {{240, 233, 387}, {288, 233, 396}, {384, 233, 455}};
  for (const Case& c : cases) {
    Open();
    const EdgeRect before = WindowRectOf(hwnd());
    dialog_->AdjustToResolution(c.dpi_sum);
    const EdgeRect after = WindowRectOf(hwnd());
    EXPECT_EQ(after.right - after.left, c.width) << c.dpi_sum;
    EXPECT_EQ(after.bottom - after.top, c.height) << c.dpi_sum;
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(ControlRect(hwnd(), IDC_HINT_DISPLAY), (EdgeRect{8, 11, 228, 191}));
    std::printf("resolution sum %d: window %d x %d\n", c.dpi_sum, after.right - after.left,
                after.bottom - after.top);
  }
  // Below the first step the template's size stays, its client area being the skin's.
  Open();
  const EdgeRect before = WindowRectOf(hwnd());
  dialog_->AdjustToResolution(192);
  EXPECT_EQ(WindowRectOf(hwnd()), before);
  EXPECT_EQ(ClientRectOf(hwnd()), (EdgeRect{0, 0, 227, 328}));
}

TEST_F(MainDialogTest, CollapseThenExpandRestoresEveryRectangle) {
  Open();
  const EdgeRect window = WindowRectOf(hwnd());
  std::vector<EdgeRect> buttons;
  for (const ControlPlacement& p : kPlayButtonLayout) buttons.push_back(ControlRect(hwnd(), p.id));

  ClickButton(hwnd(), IDC_COLLAPSE);
  PumpFor(50);
  const EdgeRect collapsed = WindowRectOf(hwnd());
  EXPECT_EQ(collapsed, (EdgeRect{window.left, window.top, window.right, window.bottom - 232}));
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(ControlRect(hwnd(), kPlayButtonLayout[i].id), Shifted(buttons[i], 0, -232));
  }
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(hwnd(), IDC_HINT_DISPLAY)));
  EXPECT_FALSE(Enabled(IDC_SHOW_HINT));
  EXPECT_EQ(Text(IDC_COLLAPSE), "Expand");
  EXPECT_EQ(dialog_->CollapseButton().Pictures(), CollapsePictures(false));
  EXPECT_FALSE(dialog_->IsExpanded());
  // The status line stays on the bottom edge and the counters above the buttons.
  const EdgeRect client = ClientRectOf(hwnd());
  EXPECT_EQ(client.bottom, 328 - 232);
  const std::array<EdgeRect, kPaneCount> panes = PaneRects(client.right, client.bottom);
  for (int pane = 0; pane < kPaneCount; ++pane) EXPECT_EQ(dialog_->PaneRect(pane), panes[pane]);

  ClickButton(hwnd(), IDC_COLLAPSE);
  PumpFor(50);
  EXPECT_EQ(WindowRectOf(hwnd()), window);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(ControlRect(hwnd(), kPlayButtonLayout[i].id), buttons[i]);
  }
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwnd(), IDC_HINT_DISPLAY)));
  EXPECT_TRUE(Enabled(IDC_SHOW_HINT));
  EXPECT_EQ(Text(IDC_COLLAPSE), "Collapse");
  EXPECT_EQ(dialog_->CollapseButton().Pictures(), CollapsePictures(true));
  EXPECT_EQ(dialog_->PaneRect(kStatusPane), PaneRects(227, 328)[kStatusPane]);
}

TEST_F(MainDialogTest, ShowHintFollowsExpandedAndAutoPlay) {
  Open();
  // Expanding while AutoPlay runs keeps Show Hint off.
  dialog_->OnCollapse();
  hooks_.autoplay_on = true;
  dialog_->SetAutoPlayLook(true);
  dialog_->OnCollapse();
  EXPECT_FALSE(Enabled(IDC_SHOW_HINT));
  EXPECT_FALSE(Enabled(IDC_PLAY_HINT));
  EXPECT_EQ(dialog_->AutoPlayButton().Pictures(), AutoPlayPictures(true));
  hooks_.autoplay_on = false;
  dialog_->SetAutoPlayLook(false);
  EXPECT_TRUE(Enabled(IDC_SHOW_HINT));
  EXPECT_TRUE(Enabled(IDC_PLAY_HINT));
  EXPECT_EQ(dialog_->AutoPlayButton().Pictures(), AutoPlayPictures(false));

  // AutoPlay switched on and off while collapsed leaves Show Hint off.
  dialog_->OnCollapse();
  dialog_->SetAutoPlayLook(true);
  dialog_->SetAutoPlayLook(false);
  EXPECT_FALSE(Enabled(IDC_SHOW_HINT));
  EXPECT_TRUE(Enabled(IDC_PLAY_HINT));
}

TEST_F(MainDialogTest, PanesFollowASizeChangeButNotAMinimize) {
  Open();
  const EdgeRect window = WindowRectOf(hwnd());
  SetWindowPos(hwnd(), nullptr, 0, 0, window.right - window.left + 40,
               window.bottom - window.top + 60, SWP_NOMOVE | SWP_NOZORDER);
  const EdgeRect client = ClientRectOf(hwnd());
  EXPECT_EQ(client.right, 267);
  const std::array<EdgeRect, kPaneCount> grown = PaneRects(client.right, client.bottom);
  for (int pane = 0; pane < kPaneCount; ++pane) EXPECT_EQ(dialog_->PaneRect(pane), grown[pane]);

  SendMessageA(hwnd(), WM_SIZE, SIZE_MINIMIZED, 0);
  for (int pane = 0; pane < kPaneCount; ++pane) EXPECT_EQ(dialog_->PaneRect(pane), grown[pane]);
}

// The play cycle reads the dialog's place on every read; the dialog keeps it from its own moves.
TEST_F(MainDialogTest, OwnWindowRectFollowsMovesHidingAndMinimising) {
  Open();
  ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
  Rect own;
  ASSERT_TRUE(dialog_->OwnWindowRect(own));
  const EdgeRect window = WindowRectOf(hwnd());
  EXPECT_EQ(own, (Rect{window.left, window.top, window.right, window.bottom}));

  dialog_->MoveOwnWindow({300, 120});
  ASSERT_TRUE(dialog_->OwnWindowRect(own));
  EXPECT_EQ(own.left, 300);
  EXPECT_EQ(own.top, 120);
  EXPECT_EQ(own.right - own.left, window.right - window.left);

  ShowWindow(hwnd(), SW_MINIMIZE);
  EXPECT_FALSE(dialog_->OwnWindowRect(own));
  ShowWindow(hwnd(), SW_RESTORE);
  ASSERT_TRUE(dialog_->OwnWindowRect(own));
  EXPECT_EQ(own.left, 300);
  ShowWindow(hwnd(), SW_HIDE);
  EXPECT_FALSE(dialog_->OwnWindowRect(own));
}

TEST_F(MainDialogTest, SetPaneTextTakesOnlyTheSixPanes) {
  Open();
  EXPECT_TRUE(dialog_->SetPaneText(kSparePane, "five", true));
  for (int pane : {6, 7, -1, 1000}) {
    EXPECT_FALSE(dialog_->SetPaneText(pane, "nowhere", true)) << pane;
  }
  EXPECT_EQ(dialog_->PaneText(kSparePane), "five");
  EXPECT_EQ(dialog_->PaneText(kGamesPane), "Games: 0");
}

TEST_F(MainDialogTest, ButtonsAndTimersReachTheHooks) {
  Open();
  ClickButton(hwnd(), IDC_AUTOPLAY);
  ClickButton(hwnd(), IDC_SHOW_HINT);
  ClickButton(hwnd(), IDC_PLAY_HINT);
  EXPECT_EQ(hooks_.calls,
            (std::vector<std::string>{"prepare", "finish", "autoplay", "show hint", "play hint"}));
  EXPECT_TRUE(
      dialog_->IsAutoPlayButton(reinterpret_cast<WindowHandle>(GetDlgItem(hwnd(), IDC_AUTOPLAY))));
  EXPECT_FALSE(
      dialog_->IsAutoPlayButton(reinterpret_cast<WindowHandle>(GetDlgItem(hwnd(), IDC_PLAY_HINT))));
  EXPECT_FALSE(dialog_->IsAutoPlayButton(0));
  ASSERT_TRUE(dialog_->ArmTimer(104, 10));
  EXPECT_TRUE(PumpUntil([&] { return !hooks_.timers.empty(); }));
  dialog_->StopTimer(104);
  EXPECT_EQ(hooks_.timers.front(), 104u);
}

TEST_F(MainDialogTest, CloseEndsTheRunButEscapeDoesNot) {
  Open();
  ClickButton(hwnd(), IDCANCEL);  // what Escape sends
  PumpFor(20);
  ASSERT_TRUE(IsWindow(hwnd()));
  SendMessageA(hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(dialog_->EndResult(), IDCANCEL);

  Open();
  SendMessageA(hwnd(), WM_COMMAND, ID_APP_EXIT, 0);  // the tray menu's Exit
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
}

TEST_F(MainDialogTest, BugReportShowsTheScreenWhileTheReportIsMade) {
  struct Case {
    int screen_mode;
    std::string during;
  } cases[] = {
      {0, "as before"},
      {5, "Screen: 5:412,233"},
  };
  for (const Case& c : cases) {
    Open();
    hooks_.screen_mode = c.screen_mode;
    dialog_->SetPaneText(kScreenPane, "as before", true);
    support_.calls.clear();
    SendMessageA(hwnd(), WM_COMMAND, ID_BUG_REPORT, 0);
    EXPECT_EQ(support_.calls, (std::vector<std::string>{"BugReport hlpmenu 4660"}));
    EXPECT_EQ(support_.pane_during_report, c.during);
    EXPECT_EQ(dialog_->PaneText(kScreenPane), " ");
  }
}

TEST_F(MainDialogTest, MenuCommandsReachTheSupportAndTheBrowser) {
  Open();
  for (int id : {ID_REQUEST_FEATURE, ID_WEBSITE, ID_INSTRUCTIONS, ID_ROOM_POGO}) {
    SendMessageA(hwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }
  EXPECT_EQ(support_.calls, (std::vector<std::string>{"RequestAFeature", "Forum", "HelpFile"}));
  EXPECT_EQ(g_opened_pages, (std::vector<std::string>{kTriviaGameUrl}));

  // Without the support component the commands do nothing.
  dialog_ = std::make_unique<CBaseTemplateDlg>(&hooks_, nullptr);
  ASSERT_TRUE(dialog_->Create());
  for (int id : {ID_REQUEST_FEATURE, ID_WEBSITE, ID_INSTRUCTIONS, ID_BUG_REPORT}) {
    SendMessageA(hwnd(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }
  EXPECT_EQ(dialog_->PaneText(kScreenPane), " ");
}

TEST_F(MainDialogTest, TheProgramsOtherWindowsCountAsItsOwn) {
  Open();
  CAboutDlg about;
  ASSERT_TRUE(about.Create(hwnd()));
  const auto handle = [](HWND w) { return reinterpret_cast<WindowHandle>(w); };
  EXPECT_TRUE(IsOtherOwnWindow(handle(about.GetSafeHwnd()), hwnd()));
  EXPECT_FALSE(IsOtherOwnWindow(handle(hwnd()), hwnd()));
  EXPECT_FALSE(IsOtherOwnWindow(0, hwnd()));
  EXPECT_FALSE(IsOtherOwnWindow(handle(GetDesktopWindow()), hwnd()));  // another process's
}

TEST_F(MainDialogTest, AboutBoxRunsModallyFromTheMenu) {
  Open();
  std::string caption;
  WhenWindowShows("About Verimind", [&](HWND about) {
    char text[64] = {};
    GetWindowTextA(about, text, sizeof text);
    caption = text;
    ClickButton(about, IDOK);
  });
  SendMessageA(hwnd(), WM_COMMAND, ID_APP_ABOUT, 0);
  EXPECT_EQ(caption, "About Verimind");
  EXPECT_TRUE(IsWindow(hwnd()));
}

}  // namespace
}  // namespace vm

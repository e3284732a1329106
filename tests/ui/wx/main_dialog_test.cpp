// The wx main window measured as it stands on a real X display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "settings/settings.h"
#include "ui/button_pictures.h"
#include "ui/main_layout.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/command_ids.h"
#include "ui/wx/main_dialog.h"
#include "wx_test_support.h"

namespace vm {
namespace {

constexpr int kStandardDpiSum = 192;

// Stands in for the program: a game at a known place.
class GameHooks : public MainDialogHooks {
 public:
  int screen_mode = 0;
  int ScreenMode() override { return screen_mode; }
  Point GameOrigin() override { return {412, 233}; }
  WindowHandle GameWindow() override { return 0x1234; }
};

// Stands in for the support component; a bug report notes what the screen pane showed while
// it ran.
class RecordingSupport : public SupportCommands {
 public:
  void HelpFile() override { calls.push_back("HelpFile"); }
  void Forum() override { calls.push_back("Forum"); }
  void RequestAFeature() override { calls.push_back("RequestAFeature"); }
  void BugReport(const std::string& from, WindowHandle game_window) override {
    calls.push_back("BugReport " + from + " " + std::to_string(game_window));
    if (dialog != nullptr) pane_during_report = dialog->PaneText(kScreenPane);
  }

  CBaseTemplateDlg* dialog = nullptr;
  std::vector<std::string> calls;
  std::string pane_during_report;
};

// One main window for a test, gone at its end.
class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings = SettingsRecord{};
    dialog = new CBaseTemplateDlg(nullptr);
    dialog->InitDialog();
    dialog->AdjustToResolution(kStandardDpiSum);
    dialog->Show();
    ASSERT_TRUE(test::PumpUntil([this] { return dialog->IsShownOnScreen(); }));
  }
  void TearDown() override {
    dialog->Destroy();
    EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
  }
  wxRect ButtonRect(int id) { return dialog->Button(id).GetRect(); }
  // The skin's height as GTK has laid it out, once the toolkit has caught up.
  bool SkinHeightBecomes(int height) {
    return test::PumpUntil([&] { return dialog->Skin()->GetClientSize().GetHeight() == height; });
  }

  // The test's window made again with the program and the support component behind it.
  void WithSupport() {
    dialog->Destroy();
    dialog = new CBaseTemplateDlg(&hooks, &support);
    support.dialog = dialog;
    dialog->InitDialog();
  }

  CBaseTemplateDlg* dialog = nullptr;
  GameHooks hooks;
  RecordingSupport support;
};

TEST_F(MainDialogTest, StandardResolutionShowsTheSkinAndTheButtonLayout) {
  EXPECT_EQ(dialog->GetClientSize(), wxSize(227, 328));
  for (const ControlPlacement& p : kPlayButtonLayout) {
    EXPECT_EQ(ButtonRect(p.id), wxRect(p.x, p.y, p.width, p.height)) << p.id;
  }
  const ControlPlacement& d = kStandardHintDisplay;
  EXPECT_EQ(dialog->HintDisplay().GetRect(), wxRect(d.x, d.y, d.width, d.height));
  EXPECT_EQ(dialog->GetTitle(), "Verimind 1.0 - Pogo version");
}

TEST_F(MainDialogTest, LargerResolutionsResizeTheWindowAndTheDisplay) {
  struct Case {
    int dpi_sum;
    wxSize window;
  } cases[] = {{240, {233, 387}}, {288, {233, 396}}, {384, {233, 455}}};
  for (const Case& c : cases) {
    dialog->AdjustToResolution(c.dpi_sum);
    EXPECT_EQ(dialog->GetSize(), c.window) << c.dpi_sum;
    const ControlPlacement& d = kAdjustedHintDisplay;
    EXPECT_EQ(dialog->HintDisplay().GetRect(), wxRect(d.x, d.y, d.width, d.height));
    for (const ControlPlacement& p : kPlayButtonLayout) {
      EXPECT_EQ(ButtonRect(p.id), wxRect(p.x, p.y, p.width, p.height)) << c.dpi_sum;
    }
  }
}

TEST_F(MainDialogTest, CollapseAndExpandMoveEverythingBy232AndBack) {
  const wxRect window = dialog->GetRect();
  wxRect buttons[4];
  for (size_t i = 0; i < 4; ++i) buttons[i] = ButtonRect(kPlayButtonLayout[i].id);

  dialog->Button(IDC_COLLAPSE).Click();
  EXPECT_FALSE(dialog->Expanded());
  EXPECT_FALSE(dialog->HintDisplay().IsShown());
  EXPECT_EQ(dialog->GetRect(), wxRect(window.x, window.y, window.width, window.height - 232));
  EXPECT_TRUE(SkinHeightBecomes(328 - 232)) << "GTK kept the window's old size";
  for (size_t i = 0; i < 4; ++i) {
    wxRect moved = buttons[i];
    moved.y -= 232;
    EXPECT_EQ(ButtonRect(kPlayButtonLayout[i].id), moved) << i;
  }
  EXPECT_FALSE(dialog->Button(IDC_SHOW_HINT).IsEnabled()) << "no display to hint in";
  EXPECT_EQ(dialog->Button(IDC_COLLAPSE).GetLabel(), "Expand");
  EXPECT_EQ(dialog->Button(IDC_COLLAPSE).Pictures(), CollapsePictures(false));
  // The panes follow the shorter client area: the status line stays on the bottom edge.
  const wxSize client = dialog->Skin()->GetClientSize();
  EXPECT_EQ(client.GetHeight(), 328 - 232);
  EXPECT_EQ(dialog->PaneRect(kStatusPane), PaneRects(client.GetWidth(), client.GetHeight())[0]);

  dialog->Button(IDC_COLLAPSE).Click();
  EXPECT_TRUE(dialog->Expanded());
  EXPECT_TRUE(dialog->HintDisplay().IsShown());
  EXPECT_EQ(dialog->GetRect(), window);
  EXPECT_TRUE(SkinHeightBecomes(328));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ButtonRect(kPlayButtonLayout[i].id), buttons[i]) << i;
  EXPECT_TRUE(dialog->Button(IDC_SHOW_HINT).IsEnabled());
  EXPECT_EQ(dialog->Button(IDC_COLLAPSE).GetLabel(), "Collapse");
}

TEST_F(MainDialogTest, AutoPlayLookAndShowHintFollowExpandedAndAutoPlay) {
  struct Case {
    bool collapse_first;
    bool autoplay;
    bool show_hint_enabled;
    bool play_hint_enabled;
  } cases[] = {
      {false, true, false, false},
      {false, false, true, true},
      {true, true, false, false},
      {true, false, false, true},  // Show Hint follows Expanded, not only AutoPlay
  };
  for (const Case& c : cases) {
    if (c.collapse_first != !dialog->Expanded()) dialog->Button(IDC_COLLAPSE).Click();
    dialog->SetAutoPlayLook(c.autoplay);
    EXPECT_EQ(dialog->Button(IDC_AUTOPLAY).Pictures(), AutoPlayPictures(c.autoplay));
    EXPECT_EQ(dialog->Button(IDC_SHOW_HINT).IsEnabled(), c.show_hint_enabled);
    EXPECT_EQ(dialog->Button(IDC_PLAY_HINT).IsEnabled(), c.play_hint_enabled);
  }
}

TEST_F(MainDialogTest, PanesHoldTheirTextsAndOnlySixExist) {
  EXPECT_EQ(dialog->PaneText(kGamesPane), "Games: 0");
  EXPECT_EQ(dialog->PaneText(kLearnedPane), "Learned: 0");
  EXPECT_TRUE(dialog->SetPaneText(kStatusPane, "Monitoring game...", true));
  EXPECT_EQ(dialog->PaneText(kStatusPane), "Monitoring game...");
  EXPECT_FALSE(dialog->SetPaneText(6, "x", true));
  EXPECT_FALSE(dialog->SetPaneText(-1, "x", true));
  EXPECT_EQ(dialog->PaneText(kSparePane), "");
  const auto rects = PaneRects(227, 328);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    EXPECT_EQ(dialog->PaneRect(pane), rects[static_cast<size_t>(pane)]) << pane;
  }
}

TEST_F(MainDialogTest, MenusHoldTheCommandsOfTheWindowsProgram) {
  wxMenuBar* bar = dialog->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetMenuCount(), 3u);
  EXPECT_EQ(bar->GetMenuLabelText(0), "Options");
  EXPECT_EQ(bar->GetMenuLabelText(1), "Rooms");
  EXPECT_EQ(bar->GetMenuLabelText(2), "Help");
  struct Item {
    int id;
    const char* text;
  } items[] = {
      {ID_PROGRAM_OPTIONS, "Program options"},   {ID_IMPORT_QUESTIONS, "Import questions..."},
      {ID_REQUEST_FEATURE, "Request a feature"}, {ID_ROOM_POGO, "Pogo"},
      {ID_APP_ABOUT, "About Verimind"},          {ID_WEBSITE, "Website"},
      {ID_INSTRUCTIONS, "Instructions"},         {ID_BUG_REPORT, "Submit a bug report"}};
  for (const Item& item : items) {
    wxMenuItem* found = bar->FindItem(ToWxMenuId(item.id));
    ASSERT_NE(found, nullptr) << item.text;
    EXPECT_EQ(found->GetItemLabelText(), item.text);
  }
}

TEST_F(MainDialogTest, AlwaysOnTopFollowsTheSettings) {
  for (bool on : {false, true, false}) {
    Settings.AlwaysOnTop = on;
    dialog->ApplyStacking(false);
    EXPECT_EQ(dialog->HasFlag(wxSTAY_ON_TOP), on);
  }
}

TEST_F(MainDialogTest, TrayHidesTheWindowAndItsMenuRestoresIt) {
  dialog->HideToTray();
  if (!dialog->Tray().Shown()) GTEST_SKIP() << "this display has no notification area";
  EXPECT_FALSE(dialog->IsShown());
  dialog->RunCommand(ID_TRAY_RESTORE);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->Tray().Shown());
}

TEST_F(MainDialogTest, TrayMenuOffersRestoreOptionsAndExit) {
  std::unique_ptr<wxMenu> menu(dialog->Tray().PopupMenu());
  ASSERT_NE(menu, nullptr);
  std::vector<int> ids;
  for (wxMenuItem* item : menu->GetMenuItems()) ids.push_back(item->GetId());
  EXPECT_EQ(ids, (std::vector<int>{ToWxMenuId(ID_TRAY_RESTORE), wxID_SEPARATOR,
                                   ToWxMenuId(ID_TRAY_OPTIONS), wxID_SEPARATOR, wxID_EXIT}));
}

TEST_F(MainDialogTest, MenuCommandsAndTheBugReportReachTheSupport) {
  // Without the support component the commands do nothing.
  for (int id : {ID_REQUEST_FEATURE, ID_WEBSITE, ID_INSTRUCTIONS, ID_BUG_REPORT}) {
    dialog->RunCommand(id);
  }
  EXPECT_EQ(dialog->PaneText(kScreenPane), " ");

  WithSupport();
  for (int id : {ID_REQUEST_FEATURE, ID_WEBSITE, ID_INSTRUCTIONS}) dialog->RunCommand(id);
  EXPECT_EQ(support.calls, (std::vector<std::string>{"RequestAFeature", "Forum", "HelpFile"}));
  struct Case {
    int screen_mode;
    std::string during;
  } cases[] = {
      {0, "as before"},
      {5, "Screen: 5:412,233"},
  };
  for (const Case& c : cases) {
    hooks.screen_mode = c.screen_mode;
    dialog->SetPaneText(kScreenPane, "as before", true);
    support.calls.clear();
    dialog->RunCommand(ID_BUG_REPORT);
    EXPECT_EQ(support.calls, (std::vector<std::string>{"BugReport hlpmenu 4660"}));
    EXPECT_EQ(support.pane_during_report, c.during);
    EXPECT_EQ(dialog->PaneText(kScreenPane), " ");
  }
}

}  // namespace
}  // namespace vm

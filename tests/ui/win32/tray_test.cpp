#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "recording_hooks.h"
#include "ui/resource_ids.h"
#include "ui/win32/main_dialog.h"

namespace vm {
namespace {

class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveSettingsFile();
    Settings = SettingsRecord{};
    dialog_ = std::make_unique<CBaseTemplateDlg>(&hooks_);
    ASSERT_TRUE(dialog_->Create());
    PumpFor(50);
    // Start-up loads the settings; the tests choose their own afterwards.
    Settings.MinimizeToTray = true;
  }
  void TearDown() override {
    dialog_.reset();
    RemoveSettingsFile();
  }

  HWND hwnd() const { return dialog_->GetSafeHwnd(); }
  bool Visible() const { return IsWindowVisible(hwnd()) != FALSE; }
  void Minimize() { SendMessageA(hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }
  void Notify(UINT icon, UINT mouse) { SendMessageA(hwnd(), kTrayNotifyMessage, icon, mouse); }
  void HideInTray() {
    Minimize();
    ASSERT_TRUE(PumpUntil([&] { return !Visible(); }, 2000));
  }

  RecordingHooks hooks_;
  std::unique_ptr<CBaseTemplateDlg> dialog_;
};

TEST_F(TrayTest, MinimizeWithoutTrayOnlyMinimizes) {
  Settings.MinimizeToTray = false;
  Minimize();
  PumpFor(300);
  EXPECT_TRUE(IsIconic(hwnd()));
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(dialog_->Tray().IsShown());
}

TEST_F(TrayTest, MinimizeToTrayHidesAfterTheMinimize) {
  Minimize();
  // The window minimizes first; the hiding comes with a later timer tick.
  EXPECT_TRUE(IsIconic(hwnd()));
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(PumpUntil([&] { return !Visible(); }, 2000));
  const NOTIFYICONDATAA& data = dialog_->Tray().Data();
  EXPECT_EQ(data.hWnd, hwnd());
  EXPECT_EQ(data.uID, 1u);
  EXPECT_EQ(data.uCallbackMessage, static_cast<UINT>(WM_USER + 25));
  EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_STREQ(data.szTip, "Verimind");
  EXPECT_NE(data.hIcon, nullptr);
  EXPECT_TRUE(dialog_->Tray().IsShown());
}

TEST_F(TrayTest, OnlyADoubleClickOnOurIconRestores) {
  HideInTray();
  for (UINT mouse : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}) Notify(1, mouse);
  Notify(2, WM_LBUTTONDBLCLK);
  PumpFor(50);
  EXPECT_FALSE(Visible());
  Notify(1, WM_LBUTTONDBLCLK);
  PumpFor(50);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(IsIconic(hwnd()));
  EXPECT_FALSE(dialog_->Tray().IsShown());
}

TEST_F(TrayTest, RestoreCommandBringsTheWindowBack) {
  HideInTray();
  SendMessageA(hwnd(), WM_COMMAND, ID_TRAY_RESTORE, 0);
  PumpFor(50);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(IsIconic(hwnd()));
  EXPECT_FALSE(dialog_->Tray().IsShown());
}

TEST_F(TrayTest, RightClickShowsTheTrayMenu) {
  HideInTray();
  std::vector<std::string> items;
  WhenClassShows("#32768", [&](HWND menu_window) {
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menu_window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[32] = {};
      GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      items.push_back(std::string(text) + ":" + std::to_string(GetMenuItemID(menu, i)));
    }
    EndMenu();
  });
  Notify(1, WM_RBUTTONDOWN);
  EXPECT_EQ(items,
            (std::vector<std::string>{"Restore:32789", ":0", "Options:32791", ":0", "Exit:57665"}));
  EXPECT_FALSE(Visible());
}

// Stands in for the shell: records the calls and refuses to add while told to.
struct FakeShell {
  static inline std::vector<DWORD> calls;
  static inline bool refuse_add = false;
  static BOOL WINAPI Notify(DWORD message, PNOTIFYICONDATAA) {
    calls.push_back(message);
    return message == NIM_ADD && refuse_add ? FALSE : TRUE;
  }
};

TEST_F(TrayTest, AWindowIsNeverHiddenWithoutAnIcon) {
  FakeShell::calls.clear();
  FakeShell::refuse_add = true;
  dialog_->Tray().UseNotifyFunction(&FakeShell::Notify);
  Minimize();
  EXPECT_TRUE(PumpUntil([&] { return !FakeShell::calls.empty(); }, 2000));
  PumpFor(100);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(dialog_->Tray().IsShown());
}

TEST_F(TrayTest, ARestartedTaskbarGetsTheIconBack) {
  const UINT taskbar_created = RegisterWindowMessageA("TaskbarCreated");
  FakeShell::calls.clear();
  FakeShell::refuse_add = false;
  dialog_->Tray().UseNotifyFunction(&FakeShell::Notify);
  SendMessageA(hwnd(), taskbar_created, 0, 0);
  EXPECT_TRUE(FakeShell::calls.empty()) << "no icon to bring back while the window shows";
  HideInTray();
  SendMessageA(hwnd(), taskbar_created, 0, 0);
  EXPECT_EQ(FakeShell::calls, (std::vector<DWORD>{NIM_ADD, NIM_ADD}));
  EXPECT_TRUE(dialog_->Tray().IsShown());
}

// A log-off or shutdown may end the program without a close.
TEST_F(TrayTest, SessionEndSavesWhatWasLearned) {
  hooks_.calls.clear();
  EXPECT_EQ(SendMessageA(hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendMessageA(hwnd(), WM_ENDSESSION, FALSE, 0);
  SendMessageA(hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"save learned", "save learned"}));
}

TEST_F(TrayTest, ClosingRemovesTheIcon) {
  HideInTray();
  SendMessageA(hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(dialog_->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dialog_->Tray().IsShown());
}

}  // namespace
}  // namespace vm

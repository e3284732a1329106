// The desktop program's timers on wxTimer and its command line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/dialog_view.h"
#include "app/wx/app_options.h"
#include "app/wx/report_window_class.h"
#include "app/wx/support_module.h"
#include "app/wx/wx_timer_service.h"
#include "game/game_screen.h"
#include "platform/x11/x11_platform.h"
#include "tests/support/process_temp.h"
#include "ui/wx/bug_report_dlg.h"
#include "wx_test_support.h"

namespace vm {
namespace {

TEST(WxTimerService, TicksComeBackByIdAndStoppedTimersStayQuiet) {
  std::map<int, int> ticks;
  WxTimerService timers([&](int id) { ++ticks[id]; });
  timers.Arm(105, 15);
  timers.Arm(104, 40);
  timers.Arm(110, 15);
  timers.Stop(110);
  timers.Stop(999);  // never armed: nothing happens
  EXPECT_FALSE(timers.IsRunning(110));
  ASSERT_TRUE(test::PumpUntil([&] { return ticks[105] >= 3 && ticks[104] >= 1; }));
  EXPECT_EQ(ticks[110], 0);

  // Arming again restarts with the new period; a stopped timer can be armed again.
  timers.Arm(110, 10);
  ASSERT_TRUE(test::PumpUntil([&] { return ticks[110] >= 2; }));
  timers.StopAll();
  for (int id : {104, 105, 110}) EXPECT_FALSE(timers.IsRunning(id)) << id;
}

TEST(AppOptions, OnlySwitchesAndACountAreTaken) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    bool autoplay;
    int games;
    bool version;
  } cases[] = {
      {{}, true, false, 0, false},
      {{"--version"}, true, false, 0, true},
      {{"--autoplay", "--games", "3"}, true, true, 3, false},
      {{"--log"}, true, false, 0, false},
      {{"--games"}, false, false, 0, false},
      {{"--games", "0"}, false, false, 0, false},
      {{"--games", "3x"}, false, false, 0, false},
      {{"--games", "-2"}, false, false, 0, false},
      {{"--folder", "/tmp"}, false, false, 0, false},
      {{"/some/file"}, false, false, 0, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage{"verimind"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    AppOptions options;
    const bool ok = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options);
    const std::string name = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(ok, c.ok) << name;
    if (!ok) continue;
    EXPECT_EQ(options.autoplay, c.autoplay) << name;
    EXPECT_EQ(options.games, c.games) << name;
    EXPECT_EQ(options.version, c.version) << name;
  }
}

// Whether the desktop shows a bug-report window of the class and title it has on Windows.
bool ReportWindowOnDesktop() {
  Platform& p = ActivePlatform();
  for (WindowHandle w : p.TopLevelWindows()) {
    if (p.WindowClassName(w) == "libBRDlg" && p.WindowTitle(w) == "Send Bug Report") return true;
  }
  return false;
}

// The bug-report window carries the class it has on Windows, for whoever looks at the desktop.
TEST(ReportWindowClass, TheBugReportWindowCarriesItsWindowsClass) {
  std::unique_ptr<Platform> x11 = CreateX11Platform();
  ASSERT_NE(x11, nullptr);
  SetPlatform(x11.get());
  EXPECT_FALSE(ReportWindowOnDesktop());
  auto* window = new BugReportDlg(nullptr, nullptr);
  window->Show();
  EXPECT_TRUE(test::PumpUntil([] { return GiveReportWindowClass("Send Bug Report"); }));
  EXPECT_TRUE(test::PumpUntil([] { return ReportWindowOnDesktop(); }));
  EXPECT_FALSE(GiveReportWindowClass("Verimind 1.0 - Pogo version")) << "no such window here";
  window->Destroy();
  EXPECT_TRUE(test::PumpUntil([] { return !ReportWindowOnDesktop(); }));
  SetPlatform(nullptr);
}

// The play cycle asks the support component, which knows its own window: open while the user
// writes, closed once the user is done. The report goes below the folder it was given.
TEST(SupportModule, TheReportWindowIsOpenWhileTheUserWrites) {
  const std::string missing =
      (test::ProcessTempFolder() / "verimind-wx-reports" / "no" / "such").string();
  GameScreen screen(ActivePlatform());  // no desktop: only the report window is asked about
  SupportModule support(screen, missing);
  DialogView view;
  view.UseSupport(&support);
  EXPECT_FALSE(view.ReportWindowOpen());
  bool seen_open = false;
  std::string problem;
  // Typed and sent once the window shows, from inside its own modal loop.
  wxTheApp->CallAfter([&] {
    seen_open = view.ReportWindowOpen();
    for (wxWindow* top : wxTopLevelWindows) {
      auto* window = dynamic_cast<BugReportDlg*>(top);
      if (window == nullptr) continue;
      window->text->SetValue("The hint pointed at Proceed.");
      window->OnSend();
      problem = window->problem->GetLabel().utf8_string();
      window->Close();  // Cancel: nothing is opened
    }
  });
  support.BugReport("hlpmenu", 0);
  EXPECT_TRUE(seen_open);
  EXPECT_FALSE(view.ReportWindowOpen());
  // The label wraps at its spaces; the folder has none.
  EXPECT_NE(problem.find(missing), std::string::npos) << problem;
}

}  // namespace
}  // namespace vm

// The desktop program's timers on wxTimer and its command line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/play_cycle.h"
#include "app/wx/app_options.h"
#include "app/wx/report_window_class.h"
#include "app/wx/wx_timer_service.h"
#include "platform/x11/x11_platform.h"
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

// The play cycle pauses its watching while it sees the bug-report window of this program.
TEST(ReportWindowClass, ThePlayCycleSeesTheOpenBugReportWindow) {
  std::unique_ptr<Platform> x11 = CreateX11Platform();
  ASSERT_NE(x11, nullptr);
  SetPlatform(x11.get());
  EXPECT_FALSE(BugReportWindowOpen());
  auto* window = new BugReportDlg(nullptr, nullptr);
  window->Show();
  EXPECT_TRUE(test::PumpUntil([] { return GiveReportWindowClass("Send Bug Report"); }));
  EXPECT_TRUE(test::PumpUntil([] { return BugReportWindowOpen(); }));
  EXPECT_FALSE(GiveReportWindowClass("Verimind 1.0 - Pogo version")) << "no such window here";
  window->Destroy();
  EXPECT_TRUE(test::PumpUntil([] { return !BugReportWindowOpen(); }));
  SetPlatform(nullptr);
}

}  // namespace
}  // namespace vm

// The play cycle's view as both desktop programs have it: what reaches the dialog, what the
// console of a watching script sees, and who says a bug report is being written.
#include "app/dialog_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

class RecordingDialog : public MainDialogView {
 public:
  std::vector<std::string> calls;
  bool SetPaneText(int pane, const std::string& text, bool) override {
    calls.push_back("pane " + std::to_string(pane) + " " + text);
    return true;
  }
  void SetAutoPlayLook(bool on) override { calls.push_back(on ? "look on" : "look off"); }
  void ShowScreenState(const std::string& state) override { calls.push_back("state " + state); }
  void ShowTargets(const std::vector<int>& targets) override {
    calls.push_back("targets " + std::to_string(targets.size()));
  }
  bool IsAutoPlayButton(WindowHandle window) override { return window == 7; }
  void HideToTray() override { calls.push_back("tray"); }
  bool OwnWindowRect(Rect& out) override {
    out = {10, 20, 30, 40};
    return true;
  }
  void MoveOwnWindow(Point p) override {
    calls.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  bool OtherOwnWindowActive() override { return true; }
};

class ReportingSupport : public SupportCommands {
 public:
  bool open = false;
  void HelpFile() override {}
  void Forum() override {}
  void RequestAFeature() override {}
  void BugReport(const std::string&, WindowHandle) override {}
  bool ReportWindowOpen() const override { return open; }
};

// Before start-up and after the close there is no dialog: every call is answered, none
// reaches a window that is gone.
TEST(DialogView, WithoutADialogNothingIsShownAndEveryQuestionIsNo) {
  DialogView view;
  RecordingDialog dialog;
  for (MainDialogView* attached : std::vector<MainDialogView*>{&dialog, nullptr}) {
    view.Attach(attached);
    const bool on = attached != nullptr;
    EXPECT_EQ(view.SetPaneText(0, "Playing...", true), on);
    view.SetAutoPlayLook(true);
    view.SetScreenState("X..............");
    view.SetTargets({0});
    view.HideToTray();
    view.MoveOwnWindow({5, 6});
    Rect rect;
    EXPECT_EQ(view.OwnWindowRect(rect), on);
    EXPECT_EQ(view.IsAutoPlayButton(7), on);
    EXPECT_FALSE(view.IsAutoPlayButton(8));
    EXPECT_EQ(view.OwnWindowActive(), on);
  }
  EXPECT_EQ(dialog.calls,
            (std::vector<std::string>{"pane 0 Playing...", "look on", "state X..............",
                                      "targets 1", "tray", "move 5,6"}));
}

TEST(DialogView, TheReportWindowIsTheSupportComponentsToTell) {
  DialogView view;
  EXPECT_FALSE(view.ReportWindowOpen());
  ReportingSupport support;
  view.UseSupport(&support);
  EXPECT_FALSE(view.ReportWindowOpen());
  support.open = true;
  EXPECT_TRUE(view.ReportWindowOpen());
}

// A script follows the program by its output: each pane once per new text, the ticking clock
// never, and AutoPlay switching; all of it also while the dialog is gone.
TEST(DialogView, LoggedPanesAreWrittenOncePerChange) {
  DialogView view;
  view.LogPanes(true);
  testing::internal::CaptureStdout();
  view.SetPaneText(2, "Games: 1", true);
  view.SetPaneText(2, "Games: 1", true);
  view.SetPaneText(1, "00:00:01", true);
  view.SetPaneText(9, "no such pane", true);
  view.SetAutoPlayLook(true);
  view.SetPaneText(2, "Games: 2", true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[pane 2] Games: 1\n[autoplay] on\n[pane 2] Games: 2\n");
}

}  // namespace
}  // namespace vm

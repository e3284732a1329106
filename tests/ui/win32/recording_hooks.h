#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "ui/pane_layout.h"
#include "ui/win32/main_dialog.h"

namespace vm {

// Stands in for the application: records what the dialog asks of it.
class RecordingHooks : public MainDialogHooks {
 public:
  void PrepareStartUp(CBaseTemplateDlg&) override {
    calls.push_back("prepare");
    always_on_top_before_load = Settings.AlwaysOnTop;
  }
  void FinishStartUp(CBaseTemplateDlg&) override {
    calls.push_back("finish");
    always_on_top_after_load = Settings.AlwaysOnTop;
  }
  int LearnedCount() override { return 17; }
  void SaveLearned() override { calls.push_back("save learned"); }
  void OnTimer(unsigned id) override { timers.push_back(id); }
  void ToggleAutoPlay() override { calls.push_back("autoplay"); }
  void OnShowHint() override { calls.push_back("show hint"); }
  void OnPlayHint() override { calls.push_back("play hint"); }
  void SettingsReloaded() override { calls.push_back("settings reloaded"); }
  Point GameOrigin() override { return {412, 233}; }
  bool AutoPlayOn() override { return autoplay_on; }
  int ScreenMode() override { return screen_mode; }
  WindowHandle GameWindow() override { return 0x1234; }

  std::vector<std::string> calls;
  std::vector<unsigned> timers;
  bool autoplay_on = false;
  int screen_mode = 0;
  bool always_on_top_before_load = false;
  bool always_on_top_after_load = false;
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

}  // namespace vm

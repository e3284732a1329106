#pragma once

#include <string>

#include "platform/platform.h"
#include "ui/main_dialog_hooks.h"

namespace vm {

class BugReportDlg;
class GameScreen;

// Our support component on the Linux desktop: the shipped instructions page in the user's
// browser, and bug reports written in a "Send Bug Report" window into the data folder.
class SupportModule : public SupportCommands {
 public:
  SupportModule(const GameScreen& screen, std::string report_folder)
      : screen_(screen), report_folder_(std::move(report_folder)) {}

  void HelpFile() override;
  void Forum() override;
  void RequestAFeature() override;
  void BugReport(const std::string& from, WindowHandle game_window) override;
  bool ReportWindowOpen() const override { return report_window_ != nullptr; }

 private:
  const GameScreen& screen_;
  std::string report_folder_;
  BugReportDlg* report_window_ = nullptr;  // while the user writes a report
};

}  // namespace vm

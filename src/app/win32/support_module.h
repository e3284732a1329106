#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "ui/main_dialog_hooks.h"

namespace vm {

class GameScreen;

// Our own support component: the instructions page opens in the user's browser (it stands
// for the maker's web site until the project has an address); a bug report is a folder holding the
// last game capture, what the reader saw, the settings and the user's description, written while a
// "Send Bug Report" window of class "libBRDlg" is open.
class SupportModule : public SupportCommands {
 public:
  // The pages lie beside the program; reports go to report_folder, where the program keeps its
  // files.
  SupportModule(const GameScreen& screen, std::string program_folder, std::string report_folder)
      : screen_(screen),
        folder_(std::move(program_folder)),
        report_folder_(std::move(report_folder)) {}

  void HelpFile() override;
  void Forum() override;
  void RequestAFeature() override;
  void BugReport(const std::string& from, WindowHandle game_window) override;
  bool ReportWindowOpen() const override { return report_window_ != 0; }

 private:
  const GameScreen& screen_;
  std::string folder_;
  std::string report_folder_;
  WindowHandle report_window_ = 0;  // while the bug-report window is on the screen
};

// Controls of the bug-report window.
inline constexpr int kBugReportTextId = 100;
inline constexpr int kBugReportSendId = 101;
inline constexpr int kBugReportCancelId = 102;
inline constexpr int kBugReportProblemId = 103;

// What Send does with the user's text: "" when the report is made, otherwise what went wrong.
using ReportSender = std::function<std::string(const std::string& description)>;

// Shows the bug-report window until a Send succeeds or the user cancels; true when sent. A
// failed Send shows what went wrong and keeps the window and its text, so nothing typed is lost.
// shown holds the window while it exists and 0 once it is gone.
bool AskForDescription(const ReportSender& send, WindowHandle* shown);

}  // namespace vm

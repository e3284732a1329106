#pragma once

#include <string>

#include "ui/win32/main_dialog_hooks.h"

namespace vm {

class GameScreen;

// Our own support component: the instructions page and the web pages open in the user's
// browser; a bug report is a folder beside the program holding the last game capture, what the
// reader saw, the settings and the user's description, written while a "Send Bug Report"
// window of class "libBRDlg" is open.
class SupportModule : public SupportCommands {
 public:
  SupportModule(const GameScreen& screen, std::string program_folder)
      : screen_(screen), folder_(std::move(program_folder)) {}

  void HelpFile() override;
  void Forum() override;
  void RequestAFeature() override;
  void BugReport(const std::string& from, WindowHandle game_window) override;

 private:
  const GameScreen& screen_;
  std::string folder_;
};

// Shows the bug-report window and waits for the user; the description, or false on Cancel.
bool AskForDescription(std::string& description);

}  // namespace vm

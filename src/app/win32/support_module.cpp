#include "app/win32/support_module.h"

#include "app/bug_report.h"
#include "game/game_screen.h"
#include "settings/file_path.h"
#include "settings/settings.h"
#include "ui/maker_info.h"
#include "ui/win32/web_page.h"

namespace vm {
void SupportModule::HelpFile() {
  OpenWebPage(JoinPath(folder_, kInstructionsPage));
}
void SupportModule::Forum() {
  OpenWebPage(JoinPath(folder_, kMakerSitePage));
}
void SupportModule::RequestAFeature() {
  OpenWebPage(JoinPath(folder_, kFeatureRequestPage));
}

void SupportModule::BugReport(const std::string& from, WindowHandle game_window) {
  BugReportInfo info;
  info.from = from;
  // Only the game window's own area: the capture the reader took of it, nothing else.
  if (game_window != 0) info.capture = screen_.Tracker().Capture().MakeBitmap();
  info.screen_state = screen_.Reader().Kept().KeptScreenState.Text();
  info.screen_mode = screen_.Reader().Kept().ScreenMode;
  info.game_origin = screen_.Reader().Origin();
  info.settings = Settings;
  std::string report;
  const ReportSender send = [&](const std::string& description) {
    return FileBugReport(report_folder_, info, description, report);
  };
  if (AskForDescription(send)) OpenWebPage(report);
}

}  // namespace vm

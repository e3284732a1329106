#include "app/win32/support_module.h"

#include <filesystem>
#include <system_error>

#include "app/bug_report.h"
#include "game/captured_window.h"
#include "game/game_screen.h"
#include "game/reading_state.h"
#include "settings/file_path.h"
#include "settings/settings.h"
#include "ui/maker_info.h"
#include "ui/win32/web_page.h"

namespace vm {
namespace {

constexpr char kTryAgain[] = ". Your text is kept: press Send to try again.";

}  // namespace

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
  if (game_window != 0) info.capture = WindowCapture.MakeBitmap();
  info.screen_state = KeptScreenState;
  info.screen_mode = ScreenMode;
  info.game_origin = screen_.GetGameOrigin();
  info.settings = Settings;
  std::string report;
  const ReportSender send = [&](const std::string& description) -> std::string {
    info.description = description;
    report = MakeReportFolder(report_folder_);
    if (report.empty()) return "Could not make a report folder in " + report_folder_ + kTryAgain;
    if (WriteBugReport(report, info)) return "";
    std::error_code ignored;
    std::filesystem::remove_all(report, ignored);  // a half-written report helps no one
    const std::string problem = "Could not write the report into " + report + kTryAgain;
    report.clear();
    return problem;
  };
  if (AskForDescription(send)) OpenWebPage(report);
}

}  // namespace vm

#include "app/win32/support_module.h"

#include "app/bug_report.h"
#include "app/support_links.h"
#include "game/game_screen.h"
#include "game/reading_state.h"
#include "image/window_capture.h"
#include "settings/file_path.h"
#include "settings/settings.h"
#include "ui/maker_info.h"
#include "ui/win32/windows_api.h"

namespace vm {
namespace {

void Open(const std::string& target) {
  ::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace

void SupportModule::HelpFile() {
  Open(JoinPath(folder_, kInstructionsPage));
}
void SupportModule::Forum() {
  Open(kMakerSiteUrl);
}
void SupportModule::RequestAFeature() {
  Open(kFeatureRequestUrl);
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
  if (!AskForDescription(info.description)) return;
  const std::string report = MakeReportFolder(folder_);
  if (report.empty() || !WriteBugReport(report, info)) return;
  Open(report);
}

}  // namespace vm

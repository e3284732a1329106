#include "app/win32/support_module.h"

#include "app/bug_report.h"
#include "settings/file_path.h"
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
  GameBugReport report(screen_, from, game_window, report_folder_);
  const ReportSender send = [&](const std::string& description) {
    return report.Send(description);
  };
  if (AskForDescription(send, &report_window_)) OpenWebPage(report.Folder());
}

}  // namespace vm

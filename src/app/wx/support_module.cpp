#include "app/wx/support_module.h"

#include <wx/utils.h>

#include "app/bug_report.h"
#include "app/wx/report_window_class.h"
#include "ui/maker_info.h"
#include "ui/wx/bug_report_dlg.h"
#include "ui/wx/web_page.h"

namespace vm {

void SupportModule::HelpFile() {
  OpenShippedPage(kInstructionsPage);
}
void SupportModule::Forum() {
  OpenShippedPage(kMakerSitePage);
}
void SupportModule::RequestAFeature() {
  OpenShippedPage(kFeatureRequestPage);
}

void SupportModule::BugReport(const std::string& from, WindowHandle game_window) {
  GameBugReport report(screen_, from, game_window, report_folder_);
  BugReportDlg window(
      nullptr, [&report](const std::string& description) { return report.Send(description); });
  // The class the window has on Windows, for whoever looks at the desktop.
  window.CallAfter([&window] { GiveReportWindowClass(window.GetTitle().utf8_string()); });
  report_window_ = &window;
  const int answer = window.ShowModal();
  report_window_ = nullptr;
  if (answer == wxID_OK && !report.Folder().empty()) {
    wxLaunchDefaultApplication(wxString::FromUTF8(report.Folder()));
  }
}

}  // namespace vm

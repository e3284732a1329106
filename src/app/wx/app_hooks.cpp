#include "app/wx/app_hooks.h"

#include <cstdio>
#include <ctime>

#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/bug_report.h"
#include "app/wx/report_window_class.h"
#include "game/reading_state.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/bug_report_dlg.h"
#include "ui/wx/main_dialog.h"

namespace vm {

int64_t AppHooks::Clock::NowSeconds() {
  return static_cast<int64_t>(std::time(nullptr));
}

AppHooks::AppHooks() = default;

AppHooks::~AppHooks() {
  Closing();
  cycle_.reset();
  timers_.reset();
}

void AppHooks::FinishStartUp(CBaseTemplateDlg& dialog) {
  dialog_ = &dialog;
  screen_.Store().LoadLearnedQuestions(JoinPath(QuestionFolder(), kLearnedFileName));
  // The shipped list lies in the share folder or beside the program, wherever learned ones go.
  screen_.Store().LoadCoreQuestions(ShippedFilePath(kCoreFileName));
  dialog.HintDisplay().ShowGame(&screen_);
  timers_ = std::make_unique<WxTimerService>([this](int id) {
    if (cycle_ && !closed_) cycle_->OnTimer(id);
  });
  cycle_ = std::make_unique<PlayCycle>(screen_, engine_, *timers_, *this, clock_);
  cycle_->Start();
}

void AppHooks::ToggleAutoPlay() {
  if (cycle_ && !closed_) cycle_->ToggleAutoPlay();
}

void AppHooks::OnShowHint() {
  if (cycle_ && !closed_) cycle_->OnShowHint();
}

void AppHooks::OnPlayHint() {
  if (cycle_ && !closed_) cycle_->OnPlayHint();
}

void AppHooks::SettingsReloaded() {
  if (cycle_) cycle_->SettingsReloaded();
}

void AppHooks::OpenPage(const std::string& name) {
  wxLaunchDefaultBrowser("file://" + wxString::FromUTF8(ShippedFilePath(name)));
}

void AppHooks::TeachLook() {
  if (dialog_ != nullptr && !closed_) teach_.Open(*dialog_, screen_, cycle_.get());
}

void AppHooks::BugReport() {
  BugReportInfo info;
  info.from = "hlpmenu";
  // Only the game window's own area: the capture the reader took of it, nothing else.
  if (screen_.Tracker().HasGameWindow()) info.capture = screen_.Tracker().Capture().MakeBitmap();
  info.screen_state = screen_.Reader().Kept().KeptScreenState.Text();
  info.screen_mode = screen_.Reader().Kept().ScreenMode;
  info.game_origin = screen_.Reader().Origin();
  info.settings = Settings;
  const std::string parent = DataFolder();
  std::string report;
  BugReportDlg window(nullptr, [&](const std::string& description) {
    return FileBugReport(parent, info, description, report);
  });
  // Once it is on the screen, so that the play cycle sees it and pauses its watching.
  window.CallAfter([&window] { GiveReportWindowClass(window.GetTitle().utf8_string()); });
  if (window.ShowModal() == wxID_OK && !report.empty()) {
    wxLaunchDefaultApplication(wxString::FromUTF8(report));
  }
}

// The close may come from inside a wait of the cycle's own step (the waits run the event
// loop), so the cycle stays until this goes; it only stops here.
void AppHooks::Closing() {
  screen_.Flags().AutoPlayOn = false;
  closed_ = true;
  if (timers_) timers_->StopAll();
  dialog_ = nullptr;
}

bool AppHooks::SetPaneText(int pane, const std::string& text, bool redraw) {
  if (log_panes_ && IsPane(pane) && pane != kClockPane && logged_[pane] != text) {
    logged_[pane] = text;
    std::printf("[pane %d] %s\n", pane, text.c_str());
    std::fflush(stdout);
  }
  return dialog_ != nullptr && dialog_->SetPaneText(pane, text, redraw);
}

void AppHooks::SetAutoPlayLook(bool on) {
  if (log_panes_) {
    std::printf("[autoplay] %s\n", on ? "on" : "off");
    std::fflush(stdout);
  }
  if (dialog_ != nullptr) dialog_->SetAutoPlayLook(on);
}

void AppHooks::SetScreenState(const std::string& state) {
  if (dialog_ != nullptr) dialog_->HintDisplay().SetScreenState(state);
}

void AppHooks::SetTargets(const std::vector<int>& targets) {
  if (dialog_ != nullptr) dialog_->HintDisplay().SetTargets(targets);
}

// GTK draws the buttons into the dialog's own window, so the pointer decides.
bool AppHooks::IsAutoPlayButton(WindowHandle window) {
  if (dialog_ == nullptr || window == 0) return false;
  return wxFindWindowAtPoint(wxGetMousePosition()) == &dialog_->Button(IDC_AUTOPLAY);
}

void AppHooks::HideToTray() {
  if (dialog_ != nullptr) dialog_->HideToTray();
}

// The frame the window manager draws is part of the rectangle, as it is of the game window's.
bool AppHooks::OwnWindowRect(Rect& out) {
  if (dialog_ == nullptr || !dialog_->IsShown() || dialog_->IsIconized()) return false;
  const wxRect r = dialog_->GetRect();
  out = {r.x, r.y, r.x + r.width, r.y + r.height};
  return true;
}

void AppHooks::MoveOwnWindow(Point top_left) {
  if (dialog_ != nullptr) dialog_->Move(top_left.x, top_left.y);
}

bool AppHooks::OwnWindowActive() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (top != nullptr && top != dialog_ && top->IsShown() && top->IsActive()) return true;
  }
  return false;
}

}  // namespace vm

#include "app/win32/app_hooks.h"

#include "platform/random.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "ui/win32/own_window.h"

namespace vm {

void AppHooks::PrepareStartUp(CBaseTemplateDlg& dialog) {
  dialog_ = &dialog;
  SeedRandomFromClock();
}

void AppHooks::FinishStartUp(CBaseTemplateDlg& dialog) {
  dialog_ = &dialog;
  const std::string folder = QuestionFolder();
  screen_.Store().LoadLearnedQuestions(JoinPath(folder, kLearnedFileName));
  // The shipped list lies beside the program even where learned questions are kept elsewhere.
  screen_.Store().LoadCoreQuestions(JoinPath(GetProgramFolder(), kCoreFileName));
  dialog.HintDisplay().ShowGame(&screen_);
  timers_ = std::make_unique<WindowTimerService>(FromHwnd(dialog.GetSafeHwnd()));
  cycle_ = std::make_unique<PlayCycle>(screen_, engine_, *timers_, *this, clock_);
  cycle_->Start();
}

void AppHooks::OnTimer(CBaseTemplateDlg&, unsigned id) {
  if (cycle_) cycle_->OnTimer(static_cast<int>(id));
}
void AppHooks::ToggleAutoPlay(CBaseTemplateDlg&) {
  if (teaching_ && !screen_.Flags().AutoPlayOn) return;
  if (cycle_) cycle_->ToggleAutoPlay();
}
void AppHooks::OnShowHint(CBaseTemplateDlg&) {
  if (cycle_) cycle_->OnShowHint();
}
void AppHooks::OnPlayHint(CBaseTemplateDlg&) {
  if (cycle_ && !teaching_) cycle_->OnPlayHint();
}
void AppHooks::TeachingOpen(bool open) {
  teaching_ = open;
  if (open && cycle_ && screen_.Flags().AutoPlayOn) cycle_->ToggleAutoPlay();
}
void AppHooks::SettingsReloaded(CBaseTemplateDlg&) {
  if (cycle_) cycle_->SettingsReloaded();
}

bool AppHooks::SetPaneText(int pane, const std::string& text, bool redraw) {
  return dialog_ != nullptr && dialog_->SetPaneText(pane, text, redraw);
}
void AppHooks::SetAutoPlayLook(bool on) {
  if (dialog_ != nullptr) dialog_->SetAutoPlayLook(on);
}
void AppHooks::SetScreenState(const std::string& state) {
  if (dialog_ != nullptr) dialog_->HintDisplay().SetScreenState(state);
}
void AppHooks::SetTargets(const std::vector<int>& targets) {
  if (dialog_ != nullptr) dialog_->HintDisplay().SetTargets(targets);
}
bool AppHooks::IsAutoPlayButton(WindowHandle window) {
  return dialog_ != nullptr && dialog_->IsAutoPlayButton(window);
}
void AppHooks::HideToTray() {
  if (dialog_ != nullptr) dialog_->HideToTray();
}
bool AppHooks::OwnWindowRect(Rect& out) {
  EdgeRect r;
  if (dialog_ == nullptr || !dialog_->ScreenRect(r)) return false;
  out = {r.left, r.top, r.right, r.bottom};
  return true;
}
void AppHooks::MoveOwnWindow(Point top_left) {
  if (dialog_ != nullptr) dialog_->MoveTo(top_left.x, top_left.y);
}
bool AppHooks::OwnWindowActive() {
  return dialog_ != nullptr &&
         IsOtherOwnWindow(ActivePlatform().GetForegroundWindow(), dialog_->GetSafeHwnd());
}

}  // namespace vm

#include "app/win32/app_hooks.h"

#include "settings/file_locations.h"
#include "settings/file_path.h"

namespace vm {

void AppHooks::PrepareStartUp(CBaseTemplateDlg& dialog) {
  view_.Attach(&dialog);
}

void AppHooks::FinishStartUp(CBaseTemplateDlg& dialog) {
  view_.Attach(&dialog);
  const std::string folder = QuestionFolder();
  screen_.Store().LoadLearnedQuestions(JoinPath(folder, kLearnedFileName));
  // The shipped list lies beside the program even where learned questions are kept elsewhere.
  screen_.Store().LoadCoreQuestions(JoinPath(GetProgramFolder(), kCoreFileName));
  dialog.HintDisplay().ShowGame(&screen_);
  timers_ = std::make_unique<WindowTimerService>(FromHwnd(dialog.GetSafeHwnd()));
  cycle_ = std::make_unique<PlayCycle>(screen_, engine_, *timers_, view_, clock_);
  cycle_->Start();
}

void AppHooks::OnTimer(unsigned id) {
  if (cycle_) cycle_->OnTimer(static_cast<int>(id));
}
void AppHooks::ToggleAutoPlay() {
  if (teaching_ && !screen_.Flags().AutoPlayOn) return;
  if (cycle_) cycle_->ToggleAutoPlay();
}
void AppHooks::OnShowHint() {
  if (cycle_) cycle_->OnShowHint();
}
void AppHooks::OnPlayHint() {
  if (cycle_ && !teaching_) cycle_->OnPlayHint();
}
void AppHooks::TeachingOpen(bool open) {
  teaching_ = open;
  if (open && cycle_ && screen_.Flags().AutoPlayOn) cycle_->ToggleAutoPlay();
}
void AppHooks::SettingsReloaded() {
  if (cycle_) cycle_->SettingsReloaded();
}

}  // namespace vm

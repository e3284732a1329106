#include "app/wx/app_hooks.h"

#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "ui/wx/main_dialog.h"

namespace vm {

AppHooks::AppHooks(Platform& platform) : screen_(platform) {}

AppHooks::~AppHooks() {
  Closing();
  cycle_.reset();
  timers_.reset();
}

void AppHooks::FinishStartUp(CBaseTemplateDlg& dialog) {
  view_.Attach(&dialog);
  dialog_ = &dialog;
  screen_.Store().LoadLearnedQuestions(JoinPath(QuestionFolder(), kLearnedFileName));
  // The shipped list lies in the share folder or beside the program, wherever learned ones go.
  screen_.Store().LoadCoreQuestions(ShippedFilePath(kCoreFileName));
  dialog.HintDisplay().ShowGame(&screen_);
  timers_ = std::make_unique<WxTimerService>([this](int id) {
    if (cycle_ && !closed_) cycle_->OnTimer(id);
  });
  cycle_ = std::make_unique<PlayCycle>(screen_, engine_, *timers_, view_, clock_);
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

void AppHooks::TeachLook() {
  if (dialog_ != nullptr && !closed_) teach_.Open(*dialog_, screen_, cycle_.get());
}

// The close may come from inside a wait of the cycle's own step (the waits run the event
// loop), so the cycle stays until this goes; it only stops here.
void AppHooks::Closing() {
  screen_.Flags().AutoPlayOn = false;
  closed_ = true;
  if (timers_) timers_->StopAll();
  view_.Attach(nullptr);
  dialog_ = nullptr;
}

}  // namespace vm

#pragma once

#include <memory>

#include "app/dialog_view.h"
#include "app/play_cycle.h"
#include "app/system_clock.h"
#include "app/wx/teach_opener.h"
#include "app/wx/wx_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "ui/main_dialog_hooks.h"

namespace vm {

// The program behind the main dialog: the one reader, engine and play cycle and the question
// files. Owns the reader, so what was learned is saved when this goes.
class AppHooks : public MainDialogHooks {
 public:
  explicit AppHooks(Platform& platform);
  ~AppHooks() override;

  // Pane texts also go to the standard output (for scripts watching the program).
  void LogPanes(bool on) { view_.LogPanes(on); }
  // The support component whose bug-report window pauses the game watching.
  void UseSupport(const SupportCommands* support) { view_.UseSupport(support); }

  GameScreen& Screen() { return screen_; }
  PlayCycle* Cycle() { return cycle_.get(); }

  // MainDialogHooks.
  void FinishStartUp(CBaseTemplateDlg& dialog) override;
  void ToggleAutoPlay() override;
  void OnShowHint() override;
  void OnPlayHint() override;
  void SettingsReloaded() override;
  int LearnedCount() override { return screen_.Store().GetLearnedCount(); }
  QuestionStore* Questions() override { return &screen_.Store(); }
  Point GameOrigin() override { return screen_.Reader().Origin(); }
  bool AutoPlayOn() override { return screen_.Flags().AutoPlayOn; }
  int ScreenMode() override { return screen_.Reader().Kept().ScreenMode; }
  WindowHandle GameWindow() override { return screen_.Tracker().GameWindow(); }
  void TeachLook() override;
  void Closing() override;

 private:
  GameScreen screen_;
  Engine engine_{screen_.Flags(), screen_.Rng()};
  SystemClock clock_;
  DialogView view_;
  std::unique_ptr<WxTimerService> timers_;
  std::unique_ptr<PlayCycle> cycle_;
  TeachOpener teach_;
  CBaseTemplateDlg* dialog_ = nullptr;
  bool closed_ = false;
};

}  // namespace vm

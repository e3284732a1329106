#pragma once

#include <memory>

#include "app/dialog_view.h"
#include "app/play_cycle.h"
#include "app/system_clock.h"
#include "app/win32/window_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "ui/win32/main_dialog.h"

namespace vm {

// What the application puts into the main dialog: the game reader, the decision, the
// question lists and the play cycle on the dialog's own timers.
class AppHooks : public MainDialogHooks {
 public:
  explicit AppHooks(Platform& platform) : screen_(platform) {}

  // The support component whose bug-report window pauses the game watching.
  void UseSupport(const SupportCommands* support) { view_.UseSupport(support); }

  void PrepareStartUp(CBaseTemplateDlg& dialog) override;
  void FinishStartUp(CBaseTemplateDlg& dialog) override;
  int LearnedCount() override { return screen_.Store().GetLearnedCount(); }
  QuestionStore* Questions() override { return &screen_.Store(); }
  void SaveLearned() override { screen_.Store().SavePending(); }
  void Closing() override { view_.Attach(nullptr); }
  void OnTimer(unsigned id) override;
  void ToggleAutoPlay() override;
  void OnShowHint() override;
  void OnPlayHint() override;
  void SettingsReloaded() override;
  Point GameOrigin() override { return screen_.Reader().Origin(); }
  bool AutoPlayOn() override { return screen_.Flags().AutoPlayOn; }
  int ScreenMode() override { return screen_.Reader().Kept().ScreenMode; }
  WindowHandle GameWindow() override { return screen_.Tracker().GameWindow(); }
  GameScreen* TeachingGame() override { return &screen_; }
  void TeachingOpen(bool open) override;

  const GameScreen& Screen() const { return screen_; }

 private:
  GameScreen screen_;  // saves what was learned when the program ends
  Engine engine_{screen_.Flags(), screen_.Rng()};
  SystemClock clock_;
  DialogView view_;
  std::unique_ptr<WindowTimerService> timers_;  // the dialog's own timers
  std::unique_ptr<PlayCycle> cycle_;
  bool teaching_ = false;  // nothing is clicked in the game while the user teaches its look
};

}  // namespace vm

#pragma once

#include <memory>

#include "app/play_cycle.h"
#include "app/system_clock.h"
#include "app/win32/window_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "ui/win32/main_dialog.h"

namespace vm {

// What the application puts into the main dialog: the game reader, the decision, the
// question lists and the play cycle, shown through the dialog's panes and hint display.
class AppHooks : public MainDialogHooks, public PlayCycleView {
 public:
  void PrepareStartUp(CBaseTemplateDlg& dialog) override;
  void FinishStartUp(CBaseTemplateDlg& dialog) override;
  int LearnedCount() override { return screen_.Store().GetLearnedCount(); }
  void SaveLearned() override { screen_.Store().SavePending(); }
  void OnTimer(CBaseTemplateDlg&, unsigned id) override;
  void ToggleAutoPlay(CBaseTemplateDlg&) override;
  void OnShowHint(CBaseTemplateDlg&) override;
  void OnPlayHint(CBaseTemplateDlg&) override;
  void SettingsReloaded(CBaseTemplateDlg&) override;
  Point GameOrigin() override { return screen_.Reader().Origin(); }
  bool AutoPlayOn() override { return screen_.Flags().AutoPlayOn; }
  int ScreenMode() override { return screen_.Reader().Kept().ScreenMode; }
  WindowHandle GameWindow() override { return screen_.Tracker().GameWindow(); }
  GameScreen* TeachingGame() override { return &screen_; }
  void TeachingOpen(bool open) override;

  bool SetPaneText(int pane, const std::string& text, bool redraw) override;
  void SetAutoPlayLook(bool on) override;
  void SetScreenState(const std::string& state) override;
  void SetTargets(const std::vector<int>& targets) override;
  bool IsAutoPlayButton(WindowHandle window) override;
  void HideToTray() override;
  bool OwnWindowActive() override;
  bool OwnWindowRect(Rect& out) override;
  void MoveOwnWindow(Point top_left) override;

  const GameScreen& Screen() const { return screen_; }

 private:
  GameScreen screen_;  // saves what was learned when the program ends
  Engine engine_{screen_.Flags()};
  SystemClock clock_;
  CBaseTemplateDlg* dialog_ = nullptr;
  std::unique_ptr<WindowTimerService> timers_;  // the dialog's own timers
  std::unique_ptr<PlayCycle> cycle_;
  bool teaching_ = false;  // nothing is clicked in the game while the user teaches its look
};

}  // namespace vm

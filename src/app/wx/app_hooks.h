#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/play_cycle.h"
#include "app/wx/wx_timer_service.h"
#include "game/engine.h"
#include "game/game_screen.h"
#include "ui/wx/main_dialog_hooks.h"

namespace vm {

class CBaseTemplateDlg;

// The program behind the main dialog: the one reader, engine and play cycle, the question
// files, the pages and the bug report. Owns the reader, so what was learned is saved when
// this goes.
class AppHooks : public MainDialogHooks, public PlayCycleView {
 public:
  AppHooks();
  ~AppHooks() override;

  // Pane texts also go to the standard output (for scripts watching the program).
  void LogPanes(bool on) { log_panes_ = on; }

  GameScreen& Screen() { return screen_; }
  PlayCycle* Cycle() { return cycle_.get(); }

  // MainDialogHooks.
  void FinishStartUp(CBaseTemplateDlg& dialog) override;
  void ToggleAutoPlay() override;
  void OnShowHint() override;
  void OnPlayHint() override;
  void SettingsReloaded() override;
  int LearnedCount() override { return screen_.Store().GetLearnedCount(); }
  Point GameOrigin() override { return screen_.Reader().Origin(); }
  bool AutoPlayOn() override { return screen_.Flags().AutoPlayOn; }
  int ScreenMode() override { return screen_.Reader().Kept().ScreenMode; }
  void OpenPage(const std::string& name) override;
  void BugReport() override;
  void Closing() override;

  // PlayCycleView.
  bool SetPaneText(int pane, const std::string& text, bool redraw) override;
  void SetAutoPlayLook(bool on) override;
  void SetScreenState(const std::string& state) override;
  void SetTargets(const std::vector<int>& targets) override;
  bool IsAutoPlayButton(WindowHandle window) override;
  void HideToTray() override;
  bool OwnWindowActive() override;
  bool OwnWindowRect(Rect& out) override;
  void MoveOwnWindow(Point top_left) override;

 private:
  class Clock : public WallClock {
   public:
    int64_t NowSeconds() override;
  };

  GameScreen screen_;
  Engine engine_{screen_.Flags()};
  Clock clock_;
  std::unique_ptr<WxTimerService> timers_;
  std::unique_ptr<PlayCycle> cycle_;
  CBaseTemplateDlg* dialog_ = nullptr;
  bool closed_ = false;
  bool log_panes_ = false;
  std::string logged_[kPaneCount];
};

}  // namespace vm

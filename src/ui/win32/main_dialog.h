#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/import_run.h"
#include "ui/main_dialog_hooks.h"
#include "ui/main_dialog_view.h"
#include "ui/main_layout.h"
#include "ui/win32/import_progress.h"
#include "ui/win32/kestle_display.h"
#include "ui/win32/skin_dialog.h"
#include "ui/win32/teach_window.h"
#include "ui/win32/tray_icon.h"

namespace vm {

// The program's one window: the skinned dialog with the hint display, the play buttons, the
// menu and the tray icon. What it does with the game comes from its hooks.
class CBaseTemplateDlg : public CSkinDialog, public MainDialogView {
 public:
  // Null hooks or support leave those parts out.
  explicit CBaseTemplateDlg(MainDialogHooks* hooks = nullptr, SupportCommands* support = nullptr);
  ~CBaseTemplateDlg() override;

  KestleDisplay& HintDisplay() { return hint_display_; }
  TrayIcon& Tray() { return tray_; }

  // MainDialogView. HideToTray is the tray-hide timer's tick, a minimize later.
  bool SetPaneText(int pane, const std::string& text, bool redraw) override {
    return CSkinDialog::SetPaneText(pane, text, redraw);
  }
  void SetAutoPlayLook(bool on) override { CSkinDialog::SetAutoPlayLook(on); }
  void ShowScreenState(const std::string& state) override;
  void ShowTargets(const std::vector<int>& targets) override;
  bool IsAutoPlayButton(WindowHandle window) override;
  void HideToTray() override;
  bool OwnWindowRect(Rect& out) override;
  // Size and stacking kept.
  void MoveOwnWindow(Point top_left) override;
  bool OtherOwnWindowActive() override;

  // The window's timers, for the play cycle; ticks come back through the hooks, except the
  // tray-hide timer's, which the dialog handles itself.
  bool ArmTimer(unsigned id, unsigned period_ms);
  void StopTimer(unsigned id);

  // Sizes the window for a screen whose two logical resolutions add up to dpi_sum.
  void AdjustToResolution(int dpi_sum);
  // Topmost when the settings ask for it, without moving or resizing.
  void ApplyStacking(bool bring_to_front);

  void OnCollapse();
  void OnProgramOptions();
  // Opens the teaching window, or brings it to the front when it is open.
  void OnTeachLook();
  // The teaching window while it is open; null otherwise.
  TeachWindow* Teaching() const;

 protected:
  BOOL OnInitDialog() override;
  // Escape and Enter outside the buttons must not end the program.
  void OnOK() override {}
  void OnCancel() override {}
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void LayOutButtons();
  void FitClientToSkin();
  void ToggleAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void OnTrayRestore();
  void OnAppExit();
  void OnAbout();
  void OnTriviaRoom();
  void OnRequestFeature();
  void OnWebsite();
  void OnInstructions();
  void OnBugReport();
  void OnImportQuestions();
  void OnImportTick();

  MessageResult OnTimer(WPARAM wparam, LPARAM lparam);
  MessageResult OnClose(WPARAM wparam, LPARAM lparam);
  MessageResult OnSysCommand(WPARAM wparam, LPARAM lparam);
  MessageResult OnTrayNotify(WPARAM wparam, LPARAM lparam);
  MessageResult OnPaint(WPARAM wparam, LPARAM lparam);
  MessageResult OnQueryDragIcon(WPARAM wparam, LPARAM lparam);
  MessageResult OnQueryEndSession(WPARAM wparam, LPARAM lparam);
  MessageResult OnEndSession(WPARAM wparam, LPARAM lparam);
  MessageResult OnPlaceChanged(WPARAM wparam, LPARAM lparam);
  void KeepOwnPlace();

  static const MessageEntry<CBaseTemplateDlg> kMessages[];

  MainDialogHooks default_hooks_;
  MainDialogHooks* hooks_;
  SupportCommands* support_;
  KestleDisplay hint_display_;
  HICON icon_ = nullptr;
  HICON small_icon_ = nullptr;
  TrayIcon tray_;
  std::unique_ptr<TeachWindow> teach_;
  ImportRun import_;
  ImportProgress import_window_;
  // Sent to every top-level window when the taskbar starts again.
  UINT taskbar_created_ = 0;
  // The window's rectangle while it is shown and not minimised, kept from its own moves, so
  // that a read asks the system nothing about it.
  std::optional<Rect> own_rect_;
};

// Sum of the screen's horizontal and vertical logical resolutions (192 at 96 per inch).
int ScreenResolutionSum();

}  // namespace vm

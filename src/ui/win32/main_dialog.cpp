#include "ui/win32/main_dialog.h"

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/sound.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/timer_ids.h"
#include "ui/win32/own_window.h"
#include "ui/win32/program_options.h"

namespace vm {

const MessageEntry<CBaseTemplateDlg> CBaseTemplateDlg::kMessages[] = {
    OnMessage(WM_TIMER, &CBaseTemplateDlg::OnTimer),
    OnNotify(IDC_AUTOPLAY, BN_CLICKED, &CBaseTemplateDlg::ToggleAutoPlay),
    OnNotify(IDC_SHOW_HINT, BN_CLICKED, &CBaseTemplateDlg::OnShowHint),
    OnNotify(IDC_PLAY_HINT, BN_CLICKED, &CBaseTemplateDlg::OnPlayHint),
    OnNotify(IDC_COLLAPSE, BN_CLICKED, &CBaseTemplateDlg::OnCollapse),
    OnMessage(WM_CLOSE, &CBaseTemplateDlg::OnClose),
    OnMessage(WM_SYSCOMMAND, &CBaseTemplateDlg::OnSysCommand),
    OnMessage(kTrayNotifyMessage, &CBaseTemplateDlg::OnTrayNotify),
    OnCommand(ID_TRAY_RESTORE, &CBaseTemplateDlg::OnTrayRestore),
    OnCommand(ID_PROGRAM_OPTIONS, &CBaseTemplateDlg::OnProgramOptions),
    OnCommand(ID_TRAY_OPTIONS, &CBaseTemplateDlg::OnProgramOptions),
    OnCommand(ID_TEACH_LOOK, &CBaseTemplateDlg::OnTeachLook),
    OnCommand(ID_IMPORT_QUESTIONS, &CBaseTemplateDlg::OnImportQuestions),
    OnCommand(ID_APP_EXIT, &CBaseTemplateDlg::OnAppExit),
    OnCommand(ID_APP_ABOUT, &CBaseTemplateDlg::OnAbout),
    OnCommand(ID_ROOM_POGO, &CBaseTemplateDlg::OnTriviaRoom),
    OnCommand(ID_REQUEST_FEATURE, &CBaseTemplateDlg::OnRequestFeature),
    OnCommand(ID_WEBSITE, &CBaseTemplateDlg::OnWebsite),
    OnCommand(ID_INSTRUCTIONS, &CBaseTemplateDlg::OnInstructions),
    OnCommand(ID_BUG_REPORT, &CBaseTemplateDlg::OnBugReport),
    OnMessage(WM_PAINT, &CBaseTemplateDlg::OnPaint),
    OnMessage(WM_QUERYDRAGICON, &CBaseTemplateDlg::OnQueryDragIcon),
    OnMessage(WM_QUERYENDSESSION, &CBaseTemplateDlg::OnQueryEndSession),
    OnMessage(WM_ENDSESSION, &CBaseTemplateDlg::OnEndSession),
    OnMessage(WM_WINDOWPOSCHANGED, &CBaseTemplateDlg::OnPlaceChanged),
};

CBaseTemplateDlg::CBaseTemplateDlg(MainDialogHooks* hooks, SupportCommands* support)
    : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN_BACKGROUND),
      hooks_(hooks != nullptr ? hooks : &default_hooks_),
      support_(support),
      taskbar_created_(RegisterWindowMessageA("TaskbarCreated")) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  icon_ = static_cast<HICON>(
      LoadImageA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  small_icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  teach_.reset();
  import_window_.Close();
  tray_.Remove();
  if (icon_ != nullptr) DestroyIcon(icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

bool CBaseTemplateDlg::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == taskbar_created_ && taskbar_created_ != 0) {
    tray_.AddAgain();
    result = 0;
    return true;
  }
  return DispatchTable(kMessages, *this, message, wparam, lparam, result) ||
         CSkinDialog::ProcessMessage(message, wparam, lparam, result);
}

BOOL CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
  hint_display_.SubclassDlgItem(IDC_HINT_DISPLAY, hwnd_);
  SoundButtonIcons().Load();

  hooks_->PrepareStartUp(*this);
  LoadSettings();
  ApplyStacking(true);
  if (Settings.PlaySoundOnStart && !Settings.SoundFile.empty()) PlaySoundFile(Settings.SoundFile);
  SetPaneText(kGamesPane, GamesPaneText(0), true);
  tray_.Fill(hwnd_, small_icon_ != nullptr ? small_icon_ : icon_);

  LayOutButtons();
  AdjustToResolution(ScreenResolutionSum());

  hooks_->FinishStartUp(*this);
  KeepOwnPlace();
  SetPaneText(kLearnedPane, LearnedPaneText(hooks_->LearnedCount()), true);
  return TRUE;
}

void CBaseTemplateDlg::LayOutButtons() {
  for (const ControlPlacement& p : kPlayButtonLayout) {
    MoveWindow(GetDlgItem(p.id), p.x, p.y, p.width, p.height, TRUE);
  }
}

void CBaseTemplateDlg::AdjustToResolution(int dpi_sum) {
  const SIZE background = Background().GetSize();
  const std::optional<WindowSize> size = AdjustedWindowSize(dpi_sum, background.cx, background.cy);
  if (!size) {
    FitClientToSkin();
    return;
  }
  const ControlPlacement& display = kAdjustedHintDisplay;
  MoveWindow(GetDlgItem(display.id), display.x, display.y, display.width, display.height, TRUE);
  SetWindowPos(hwnd_, nullptr, 0, 0, size->width, size->height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The template gives a client area of exactly the skin's size only with the usual metrics of
// its dialog font; where a substitute font is narrower or shorter, the bottom bar would be cut.
void CBaseTemplateDlg::FitClientToSkin() {
  const SIZE background = Background().GetSize();
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  const int dx = background.cx - client.right;
  const int dy = background.cy - client.bottom;
  if (background.cx <= 0 || (dx == 0 && dy == 0)) return;
  const ControlPlacement& display = kStandardHintDisplay;
  MoveWindow(GetDlgItem(display.id), display.x, display.y, display.width, display.height, TRUE);
  RECT window{};
  GetWindowRect(hwnd_, &window);
  SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left + dx,
               window.bottom - window.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBaseTemplateDlg::ApplyStacking(bool bring_to_front) {
  if (Settings.AlwaysOnTop && bring_to_front) SetForegroundWindow(hwnd_);
  SetWindowPos(hwnd_, Settings.AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::HideToTray() {
  if (tray_.Add()) ShowWindow(hwnd_, SW_HIDE);
}

bool CBaseTemplateDlg::IsAutoPlayButton(WindowHandle window) {
  return window != 0 && reinterpret_cast<HWND>(window) == GetDlgItem(IDC_AUTOPLAY);
}

void CBaseTemplateDlg::ShowScreenState(const std::string& state) {
  hint_display_.SetScreenState(state);
}

void CBaseTemplateDlg::ShowTargets(const std::vector<int>& targets) {
  hint_display_.SetTargets(targets);
}

bool CBaseTemplateDlg::OwnWindowRect(Rect& out) {
  if (!own_rect_) return false;
  out = *own_rect_;
  return true;
}

// Shown, hidden, minimised, moved or sized: the default processing goes on (WM_MOVE, WM_SIZE).
MessageResult CBaseTemplateDlg::OnPlaceChanged(WPARAM, LPARAM) {
  KeepOwnPlace();
  return kNotHandled;
}

void CBaseTemplateDlg::KeepOwnPlace() {
  RECT r{};
  if (IsWindowVisible(hwnd_) && !IsIconic(hwnd_) && GetWindowRect(hwnd_, &r)) {
    own_rect_ = Rect{r.left, r.top, r.right, r.bottom};
  } else {
    own_rect_.reset();
  }
}

void CBaseTemplateDlg::MoveOwnWindow(Point top_left) {
  SetWindowPos(hwnd_, nullptr, top_left.x, top_left.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CBaseTemplateDlg::OtherOwnWindowActive() {
  return IsOtherOwnWindow(ActivePlatform().GetForegroundWindow(), hwnd_);
}

bool CBaseTemplateDlg::ArmTimer(unsigned id, unsigned period_ms) {
  return SetTimer(hwnd_, id, period_ms, nullptr) != 0;
}

void CBaseTemplateDlg::StopTimer(unsigned id) {
  KillTimer(hwnd_, id);
}

void CBaseTemplateDlg::OnCollapse() {
  CollapseGeometry now;
  RECT window{};
  GetWindowRect(hwnd_, &window);
  now.window = FromRECT(window);
  for (size_t i = 0; i < kPlayButtonLayout.size(); ++i) {
    RECT r{};
    HWND button = GetDlgItem(kPlayButtonLayout[i].id);
    GetWindowRect(button, &r);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    now.buttons[i] = FromRECT(r);
  }
  collapse_offset_ = kCollapseOffset;
  const bool collapsing = expanded_;
  const CollapseGeometry next = ToggledGeometry(now, collapsing);

  ShowWindow(GetDlgItem(IDC_HINT_DISPLAY), collapsing ? SW_HIDE : SW_SHOW);
  for (size_t i = 0; i < kPlayButtonLayout.size(); ++i) {
    const EdgeRect& r = next.buttons[i];
    MoveWindow(GetDlgItem(kPlayButtonLayout[i].id), r.left, r.top, r.right - r.left,
               r.bottom - r.top, TRUE);
  }
  const EdgeRect& w = next.window;
  MoveWindow(hwnd_, w.left, w.top, w.right - w.left, w.bottom - w.top, TRUE);

  const bool expanded = !collapsing;
  EnableDlgItem(IDC_SHOW_HINT, ShowHintEnabled(expanded, hooks_->AutoPlayOn()));
  SetDlgItemText(IDC_COLLAPSE, expanded ? "Collapse" : "Expand");
  expanded_ = expanded;
  SetCollapseLook(expanded_);
}

MessageResult CBaseTemplateDlg::OnClose(WPARAM, LPARAM) {
  tray_.Remove();
  hooks_->Closing();
  CDialog::EndDialog(IDCANCEL);
  return Handled();
}

MessageResult CBaseTemplateDlg::OnPaint(WPARAM, LPARAM) {
  if (!IsIconic(hwnd_)) return CSkinDialog::OnPaint(0, 0);
  CPaintDC dc(hwnd_);
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  FillRect(dc.GetSafeHdc(), &client, GetSysColorBrush(COLOR_3DFACE));
  const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, icon_);
  return Handled();
}

MessageResult CBaseTemplateDlg::OnQueryDragIcon(WPARAM, LPARAM) {
  return Handled(reinterpret_cast<LRESULT>(icon_));
}

// A log-off or shutdown may end the process without a close: what was learned goes to the disk
// now.
MessageResult CBaseTemplateDlg::OnQueryEndSession(WPARAM, LPARAM) {
  hooks_->SaveLearned();
  return Handled(TRUE);
}

MessageResult CBaseTemplateDlg::OnEndSession(WPARAM wparam, LPARAM) {
  if (wparam != FALSE) hooks_->SaveLearned();
  return Handled();
}

MessageResult CBaseTemplateDlg::OnTimer(WPARAM wparam, LPARAM) {
  const auto id = static_cast<unsigned>(wparam);
  if (id == IDT_IMPORT) {
    OnImportTick();
    return Handled();
  }
  if (id != IDT_TRAY_HIDE) {
    hooks_->OnTimer(id);
    return Handled();
  }
  StopTimer(IDT_TRAY_HIDE);
  HideToTray();
  return Handled();
}

void CBaseTemplateDlg::ToggleAutoPlay() {
  hooks_->ToggleAutoPlay();
}

void CBaseTemplateDlg::OnShowHint() {
  hooks_->OnShowHint();
}

void CBaseTemplateDlg::OnPlayHint() {
  hooks_->OnPlayHint();
}

int ScreenResolutionSum() {
  const WindowDc screen(nullptr, false);
  if (screen.get() == nullptr) return 0;
  return GetDeviceCaps(screen.get(), LOGPIXELSX) + GetDeviceCaps(screen.get(), LOGPIXELSY);
}

}  // namespace vm

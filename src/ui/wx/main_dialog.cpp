#include "ui/wx/main_dialog.h"

#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/sound.h"
#include "ui/button_pictures.h"
#include "ui/maker_info.h"
#include "ui/resource_ids.h"
#include "ui/timer_ids.h"
#include "ui/wx/about_dlg.h"
#include "ui/wx/command_ids.h"
#include "ui/wx/import_progress.h"
#include "ui/wx/program_options.h"
#include "ui/wx/web_page.h"
#include "ui/wx/wx_pictures.h"

namespace vm {
namespace {

constexpr int kTrayHideDelayMs = 100;

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(MainDialogHooks* hooks, SupportCommands* support)
    : CSkinDialog(kProgramVersion, IDB_SKIN_BACKGROUND),
      hooks_(hooks != nullptr ? hooks : &default_hooks_),
      support_(support),
      tray_(std::make_unique<TrayIcon>(this)),
      tray_hide_(this, IDT_TRAY_HIDE),
      icon_(PictureIcon(IDR_MAINFRAME)),
      import_timer_(this, IDT_IMPORT) {
  SetName("main dialog");
  if (icon_.IsOk()) SetIcon(icon_);
  BuildMenus();
  Skin()->Bind(wxEVT_BUTTON, &CBaseTemplateDlg::OnButton, this);
  Bind(wxEVT_MENU, &CBaseTemplateDlg::OnMenu, this);
  Bind(wxEVT_ICONIZE, &CBaseTemplateDlg::OnIconize, this);
  Bind(wxEVT_TIMER, &CBaseTemplateDlg::OnTrayHide, this, IDT_TRAY_HIDE);
  Bind(wxEVT_TIMER, &CBaseTemplateDlg::OnImportTick, this, IDT_IMPORT);
  Bind(wxEVT_CLOSE_WINDOW, &CBaseTemplateDlg::OnClose, this);
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  tray_hide_.Stop();
  import_timer_.Stop();
  tray_->Remove();
}

void CBaseTemplateDlg::BuildMenus() {
  auto* options = new wxMenu;
  options->Append(ToWxMenuId(ID_PROGRAM_OPTIONS), "Program options");
  options->Append(ToWxMenuId(ID_TEACH_LOOK), "Teach the game's look...");
  options->Append(ToWxMenuId(ID_IMPORT_QUESTIONS), kImportMenuText);
  options->AppendSeparator();
  options->Append(ToWxMenuId(ID_REQUEST_FEATURE), "Request a feature");
  auto* rooms = new wxMenu;
  rooms->Append(ToWxMenuId(ID_ROOM_POGO), "Pogo");
  auto* help = new wxMenu;
  help->Append(ToWxMenuId(ID_APP_ABOUT), "About Verimind");
  help->AppendSeparator();
  help->Append(ToWxMenuId(ID_WEBSITE), "Website");
  help->Append(ToWxMenuId(ID_INSTRUCTIONS), "Instructions");
  help->AppendSeparator();
  help->Append(ToWxMenuId(ID_BUG_REPORT), "&Submit a bug report");
  auto* bar = new wxMenuBar;
  bar->Append(options, "Options");
  bar->Append(rooms, "Rooms");
  bar->Append(help, "Help");
  SetMenuBar(bar);
}

void CBaseTemplateDlg::InitDialog() {
  expanded_ = true;
  hooks_->PrepareStartUp(*this);
  LoadSettings();
  ApplyStacking(true);
  if (Settings.PlaySoundOnStart && !Settings.SoundFile.empty()) PlaySoundFile(Settings.SoundFile);
  SetPaneText(kGamesPane, GamesPaneText(0), true);
  LayOutButtons();
  AdjustToResolution(ScreenResolutionSum());
  CentreOnScreen();  // as the Windows template asks
  hooks_->FinishStartUp(*this);
  SetPaneText(kLearnedPane, LearnedPaneText(hooks_->LearnedCount()), true);
}

void CBaseTemplateDlg::LayOutButtons() {
  for (const ControlPlacement& p : kPlayButtonLayout) {
    Button(p.id).SetSize(p.x, p.y, p.width, p.height);
  }
}

void CBaseTemplateDlg::AdjustToResolution(int dpi_sum) {
  const wxBitmap& skin = Background();
  const std::optional<WindowSize> size =
      skin.IsOk() ? AdjustedWindowSize(dpi_sum, skin.GetWidth(), skin.GetHeight()) : std::nullopt;
  if (!size) {
    FitClientToSkin();
    return;
  }
  const ControlPlacement& d = kAdjustedHintDisplay;
  HintDisplay().SetSize(d.x, d.y, d.width, d.height);
  PinSize(wxRect(GetPosition(), wxSize(size->width, size->height)));
}

// At the usual resolution the client area is exactly the skin picture.
void CBaseTemplateDlg::FitClientToSkin() {
  const ControlPlacement& d = kStandardHintDisplay;
  HintDisplay().SetSize(d.x, d.y, d.width, d.height);
  const wxBitmap& skin = Background();
  if (!skin.IsOk()) return;
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  SetClientSize(skin.GetWidth(), skin.GetHeight());
  PinSize(GetRect());
}

// GTK gives a window without a resize border the size it asks for once; later sizes hold only
// when the window's least and greatest sizes say so too.
void CBaseTemplateDlg::PinSize(const wxRect& rect) {
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  SetSize(rect);
  SetSizeHints(rect.GetSize(), rect.GetSize());
}

void CBaseTemplateDlg::ApplyStacking(bool bring_to_front) {
  const long style = GetWindowStyleFlag();
  SetWindowStyleFlag(Settings.AlwaysOnTop ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
  if (Settings.AlwaysOnTop && bring_to_front) Raise();
}

void CBaseTemplateDlg::OnCollapse() {
  CollapseGeometry now;
  const wxRect window = GetRect();
  now.window = EdgeRectAt(window.x, window.y, window.width, window.height);
  for (size_t i = 0; i < kPlayButtonLayout.size(); ++i) {
    const wxRect r = Button(kPlayButtonLayout[i].id).GetRect();
    now.buttons[i] = EdgeRectAt(r.x, r.y, r.width, r.height);
  }
  collapse_offset_ = kCollapseOffset;
  const bool collapsing = expanded_;
  const CollapseGeometry next = ToggledGeometry(now, collapsing);

  HintDisplay().Show(!collapsing);
  for (size_t i = 0; i < kPlayButtonLayout.size(); ++i) {
    const EdgeRect& r = next.buttons[i];
    Button(kPlayButtonLayout[i].id).SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  const EdgeRect& w = next.window;
  PinSize(wxRect(w.left, w.top, w.right - w.left, w.bottom - w.top));

  const bool expanded = !collapsing;
  Button(IDC_SHOW_HINT).Enable(ShowHintEnabled(expanded, hooks_->AutoPlayOn()));
  Button(IDC_COLLAPSE).SetLabel(expanded ? "Collapse" : "Expand");
  expanded_ = expanded;
  SetCollapseLook(expanded_);
}

void CBaseTemplateDlg::OnButton(wxCommandEvent& event) {
  switch (event.GetId()) {
    case IDC_AUTOPLAY:
      hooks_->ToggleAutoPlay();
      break;
    case IDC_SHOW_HINT:
      hooks_->OnShowHint();
      break;
    case IDC_PLAY_HINT:
      hooks_->OnPlayHint();
      break;
    case IDC_COLLAPSE:
      OnCollapse();
      break;
    default:
      event.Skip();
  }
}

void CBaseTemplateDlg::OnMenu(wxCommandEvent& event) {
  RunCommand(event.GetId() == wxID_EXIT ? ID_APP_EXIT : FromWxMenuId(event.GetId()));
}

void CBaseTemplateDlg::RunCommand(int id) {
  switch (id) {
    case ID_PROGRAM_OPTIONS:
    case ID_TRAY_OPTIONS:
      OnProgramOptions();
      break;
    case ID_TEACH_LOOK:
      hooks_->TeachLook();
      break;
    case ID_IMPORT_QUESTIONS:
      OnImportQuestions();
      break;
    case ID_REQUEST_FEATURE:
      if (support_ != nullptr) support_->RequestAFeature();
      break;
    case ID_ROOM_POGO:
      wxLaunchDefaultBrowser(kTriviaGameUrl);
      break;
    case ID_APP_ABOUT:
      OnAbout();
      break;
    case ID_WEBSITE:
      if (support_ != nullptr) support_->Forum();
      break;
    case ID_INSTRUCTIONS:
      if (support_ != nullptr) support_->HelpFile();
      break;
    case ID_BUG_REPORT:
      OnBugReport();
      break;
    case ID_TRAY_RESTORE:
      RestoreFromTray();
      break;
    case ID_APP_EXIT:
      Close();
      break;
    default:
      break;
  }
}

void CBaseTemplateDlg::OnProgramOptions() {
  CProgramOptions options(nullptr);
  if (options.ShowModal() != wxID_OK) return;
  LoadSettings();
  ApplyStacking(false);
  hooks_->SettingsReloaded();
}

void CBaseTemplateDlg::OnImportQuestions() {
  if (import_.Running()) {
    import_window_->Raise();
    return;
  }
  QuestionStore* store = hooks_->Questions();
  if (store == nullptr) return;
  wxFileDialog choose(this, kImportTitle, "", "", "Questions files (*.txt)|*.txt|All files|*",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (choose.ShowModal() != wxID_OK) return;
  std::string message;
  if (!import_.Start(*store, choose.GetPath().ToStdString(), message)) {
    wxMessageBox(message, kImportTitle, wxOK | wxICON_WARNING, this);
    return;
  }
  if (import_window_ == nullptr) import_window_ = new ImportProgress(this);
  import_window_->ShowProgress(import_.Progress(), import_.ProgressText());
  import_timer_.Start(static_cast<int>(kImportTickMs));
}

void CBaseTemplateDlg::OnImportTick(wxTimerEvent&) {
  std::string message;
  if (import_.Tick(message)) {
    import_window_->ShowProgress(import_.Progress(), import_.ProgressText());
    return;
  }
  import_timer_.Stop();
  import_window_->Hide();
  wxMessageBox(message, kImportTitle, wxOK | wxICON_INFORMATION, this);
}

void CBaseTemplateDlg::OnAbout() {
  CAboutDlg about(this, &OpenShippedPage);
  about.ShowModal();
}

void CBaseTemplateDlg::OnBugReport() {
  const int mode = hooks_->ScreenMode();
  if (mode != 0) SetPaneText(kScreenPane, ScreenPaneText(mode, hooks_->GameOrigin()), true);
  if (support_ != nullptr) support_->BugReport("hlpmenu", hooks_->GameWindow());
  SetPaneText(kScreenPane, kScreenPaneIdle, true);
}

// Minimized first, hidden a moment later; with no notification area to hold the icon the window
// only minimizes, as hiding it would leave no way back.
void CBaseTemplateDlg::OnIconize(wxIconizeEvent& event) {
  if (event.IsIconized() && Settings.MinimizeToTray && wxTaskBarIcon::IsAvailable()) {
    tray_hide_.StartOnce(kTrayHideDelayMs);
  }
  event.Skip();
}

void CBaseTemplateDlg::OnTrayHide(wxTimerEvent&) {
  HideToTray();
}

void CBaseTemplateDlg::HideToTray() {
  if (tray_->Add(icon_)) Hide();
}

void CBaseTemplateDlg::ShowScreenState(const std::string& state) {
  HintDisplay().SetScreenState(state);
}

void CBaseTemplateDlg::ShowTargets(const std::vector<int>& targets) {
  HintDisplay().SetTargets(targets);
}

// GTK draws the buttons into the dialog's own window, so the pointer decides.
bool CBaseTemplateDlg::IsAutoPlayButton(WindowHandle window) {
  return window != 0 && wxFindWindowAtPoint(wxGetMousePosition()) == &Button(IDC_AUTOPLAY);
}

// The frame the window manager draws is part of the rectangle, as it is of the game window's.
bool CBaseTemplateDlg::OwnWindowRect(Rect& out) {
  if (!IsShown() || IsIconized()) return false;
  const wxRect r = GetRect();
  out = {r.x, r.y, r.x + r.width, r.y + r.height};
  return true;
}

void CBaseTemplateDlg::MoveOwnWindow(Point top_left) {
  Move(top_left.x, top_left.y);
}

bool CBaseTemplateDlg::OtherOwnWindowActive() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (top != nullptr && top != this && top->IsShown() && top->IsActive()) return true;
  }
  return false;
}

void CBaseTemplateDlg::RestoreFromTray() {
  Show();
  Iconize(false);
  tray_->Remove();
}

void CBaseTemplateDlg::OnClose(wxCloseEvent&) {
  tray_hide_.Stop();
  import_timer_.Stop();
  tray_->Remove();
  hooks_->Closing();
  Destroy();
}

int ScreenResolutionSum() {
  wxScreenDC screen;
  const wxSize ppi = screen.GetPPI();
  return ppi.GetWidth() + ppi.GetHeight();
}

}  // namespace vm

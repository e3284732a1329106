#include "ui/win32/program_options.h"

#include <commdlg.h>

#include <array>

#include "settings/settings_file.h"
#include "settings/sound.h"
#include "ui/options_rules.h"
#include "ui/resource_ids.h"

namespace vm {
namespace {

constexpr int kIconSide = 16;
constexpr int kPlayTimes = static_cast<int>(kPlayTimeTexts.size());
constexpr int kPlayModes = static_cast<int>(kPlayModeTexts.size());

HICON LoadSmallIcon(int id) {
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON,
                                       kIconSide, kIconSide, 0));
}

}  // namespace

SoundIcons::~SoundIcons() {
  if (play_ != nullptr) DestroyIcon(play_);
  if (browse_ != nullptr) DestroyIcon(browse_);
}

void SoundIcons::Load() {
  if (browse_ == nullptr) browse_ = LoadSmallIcon(IDI_BROWSE_SOUND);
  if (play_ == nullptr) play_ = LoadSmallIcon(IDI_PLAY_SOUND);
}

SoundIcons& SoundButtonIcons() {
  static SoundIcons icons;
  return icons;
}

const MessageEntry<CProgramOptions> CProgramOptions::kMessages[] = {
    OnNotify(IDC_ALWAYS_PLAY_AGAIN, BN_CLICKED, &CProgramOptions::OnPlayAgainClicked),
    OnNotify(IDC_PLAY_TIME, CBN_SELCHANGE, &CProgramOptions::OnPlayTimeChanged),
    OnNotify(IDC_SOUND_ON_START, BN_CLICKED, &CProgramOptions::OnSoundOnStartClicked),
    OnNotify(IDC_TRY_SOUND, BN_CLICKED, &CProgramOptions::OnTrySound),
    OnNotify(IDC_BROWSE_SOUND, BN_CLICKED, &CProgramOptions::OnBrowseSound),
    OnNotify(IDC_DEFAULTS, BN_CLICKED, &CProgramOptions::OnDefaults),
    OnMessage(WM_HSCROLL, &CProgramOptions::OnHScroll),
};

CProgramOptions::CProgramOptions() : CDialog(IDD_PROGRAM_OPTIONS) {
  // The track bar's window class.
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
}

bool CProgramOptions::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result) ||
         CDialog::ProcessMessage(message, wparam, lparam, result);
}

BOOL CProgramOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND speed = GetDlgItem(IDC_PLAY_SPEED);
  SendMessageA(speed, TBM_SETRANGE, FALSE, MAKELPARAM(kMinPlaySpeed, kMaxPlaySpeed));
  SendMessageA(speed, TBM_SETTICFREQ, 1, 0);
  SendMessageA(GetDlgItem(IDC_BROWSE_SOUND), BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(SoundButtonIcons().Browse()));
  SendMessageA(GetDlgItem(IDC_TRY_SOUND), BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(SoundButtonIcons().Play()));
  for (const char* text : kPlayTimeTexts) {
    SendMessageA(GetDlgItem(IDC_PLAY_TIME), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  for (const char* text : kPlayModeTexts) {
    SendMessageA(GetDlgItem(IDC_PLAY_MODE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }

  always_on_top_ = Settings.AlwaysOnTop ? 1 : 0;
  always_hint_ = Settings.AlwaysHint ? 1 : 0;
  minimize_to_tray_ = Settings.MinimizeToTray ? 1 : 0;
  always_play_again_ = Settings.AlwaysPlayAgain ? 1 : 0;
  sound_on_start_ = Settings.PlaySoundOnStart ? 1 : 0;
  SelectListEntry(IDC_PLAY_TIME, ListPosition(Settings.PlayTime, kPlayTimes, kNoPlayTimeLimit));
  sound_file_ = Settings.SoundFile;
  SelectListEntry(IDC_PLAY_MODE, ListPosition(Settings.playmodes, kPlayModes, kSinglePlayer));
  Settings.PlaySpeed = RepairedPlaySpeed(Settings.PlaySpeed);
  SetSpeedPosition(Settings.PlaySpeed, true);
  ShowSpeedCaption();

  UpdateData(false);
  ApplySoundRule();
  ApplyPlayAgainRule();
  return TRUE;
}

void CProgramOptions::UpdateData(bool from_controls) {
  struct Check {
    int id;
    int* field;
  };
  const std::array<Check, 5> checks{{{IDC_ALWAYS_ON_TOP, &always_on_top_},
                                     {IDC_ALWAYS_HINT, &always_hint_},
                                     {IDC_MINIMIZE_TO_TRAY, &minimize_to_tray_},
                                     {IDC_ALWAYS_PLAY_AGAIN, &always_play_again_},
                                     {IDC_SOUND_ON_START, &sound_on_start_}}};
  for (const Check& check : checks) {
    if (from_controls) {
      *check.field = IsDlgButtonChecked(hwnd_, check.id) == BST_CHECKED ? 1 : 0;
    } else {
      CheckDlgButton(hwnd_, check.id, *check.field != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  if (from_controls) {
    sound_file_ = GetDlgItemText(IDC_SOUND_FILE);
  } else {
    SetDlgItemText(IDC_SOUND_FILE, sound_file_);
  }
}

void CProgramOptions::ApplySoundRule() {
  UpdateData(true);
  const bool enabled = SoundControlsEnabled(sound_on_start_ != 0);
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EnableDlgItem(id, enabled);
}

void CProgramOptions::ApplyPlayAgainRule() {
  const bool was_ticked = always_play_again_ != 0;
  UpdateData(true);
  const PlayAgainEffect effect = PlayAgainClicked(was_ticked, always_play_again_ != 0);
  EnableDlgItem(IDC_PLAY_TIME, effect.play_time_enabled);
  if (effect.select_never_stop) SelectListEntry(IDC_PLAY_TIME, kNoPlayTimeLimit);
}

void CProgramOptions::ShowSpeedCaption() {
  SetDlgItemText(IDC_SPEED_GROUP, PlaySpeedCaption(SpeedPosition()));
}

int CProgramOptions::SpeedPosition() const {
  return static_cast<int>(SendMessageA(GetDlgItem(IDC_PLAY_SPEED), TBM_GETPOS, 0, 0));
}

void CProgramOptions::SetSpeedPosition(int speed, bool redraw) {
  SendMessageA(GetDlgItem(IDC_PLAY_SPEED), TBM_SETPOS, redraw ? TRUE : FALSE, speed);
}

// -1 when nothing is selected.
int CProgramOptions::ListSelection(int id) const {
  return static_cast<int>(SendMessageA(GetDlgItem(id), CB_GETCURSEL, 0, 0));
}

void CProgramOptions::SelectListEntry(int id, int position) {
  SendMessageA(GetDlgItem(id), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void CProgramOptions::OnPlayAgainClicked() {
  ApplyPlayAgainRule();
}

void CProgramOptions::OnPlayTimeChanged() {
  UpdateData(true);
  always_play_again_ = 1;
  UpdateData(false);
}

void CProgramOptions::OnSoundOnStartClicked() {
  ApplySoundRule();
}

void CProgramOptions::OnTrySound() {
  UpdateData(true);
  if (!sound_file_.empty()) PlaySoundFile(sound_file_);
}

void CProgramOptions::OnBrowseSound() {
  char file[MAX_PATH * 4] = "*.wav";
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = hwnd_;
  open.lpstrFile = file;
  open.nMaxFile = sizeof file;
  open.lpstrDefExt = "wav";
  open.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!GetOpenFileNameA(&open)) return;
  sound_file_ = file;
  SetDlgItemText(IDC_SOUND_FILE, sound_file_);
}

void CProgramOptions::OnDefaults() {
  const SettingsRecord defaults;
  always_hint_ = defaults.AlwaysHint ? 1 : 0;
  minimize_to_tray_ = defaults.MinimizeToTray ? 1 : 0;
  always_on_top_ = defaults.AlwaysOnTop ? 1 : 0;
  always_play_again_ = defaults.AlwaysPlayAgain ? 1 : 0;
  sound_on_start_ = defaults.PlaySoundOnStart ? 1 : 0;
  sound_file_ = defaults.SoundFile;
  SelectListEntry(IDC_PLAY_TIME, defaults.PlayTime);
  SelectListEntry(IDC_PLAY_MODE, defaults.playmodes);
  SetSpeedPosition(defaults.PlaySpeed, true);
  ShowSpeedCaption();
  UpdateData(false);
  ApplySoundRule();
  ApplyPlayAgainRule();
}

MessageResult CProgramOptions::OnHScroll(WPARAM, LPARAM) {
  ShowSpeedCaption();
  return kNotHandled;
}

SettingsRecord CProgramOptions::ControlValues() const {
  SettingsRecord values;
  values.PlaySpeed = SpeedPosition();
  values.AlwaysHint = IsDlgButtonChecked(hwnd_, IDC_ALWAYS_HINT) == BST_CHECKED;
  values.MinimizeToTray = IsDlgButtonChecked(hwnd_, IDC_MINIMIZE_TO_TRAY) == BST_CHECKED;
  values.AlwaysOnTop = IsDlgButtonChecked(hwnd_, IDC_ALWAYS_ON_TOP) == BST_CHECKED;
  values.AlwaysPlayAgain = IsDlgButtonChecked(hwnd_, IDC_ALWAYS_PLAY_AGAIN) == BST_CHECKED;
  values.PlayTime = ListPosition(ListSelection(IDC_PLAY_TIME), kPlayTimes, kNoPlayTimeLimit);
  values.PlaySoundOnStart = IsDlgButtonChecked(hwnd_, IDC_SOUND_ON_START) == BST_CHECKED;
  values.SoundFile = GetDlgItemText(IDC_SOUND_FILE);
  values.playmodes = ListPosition(ListSelection(IDC_PLAY_MODE), kPlayModes, kSinglePlayer);
  return values;
}

void CProgramOptions::OnOK() {
  UpdateData(true);
  SaveSettings(ControlValues());
  UpdateData(true);
  EndDialog(IDOK);
}

}  // namespace vm

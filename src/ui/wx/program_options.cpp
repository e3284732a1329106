#include "ui/wx/program_options.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include "settings/settings_file.h"
#include "settings/sound.h"
#include "ui/options_rules.h"
#include "ui/resource_ids.h"
#include "ui/wx/dialog_units.h"
#include "ui/wx/wx_pictures.h"

namespace vm {
namespace {

constexpr int kIconSide = 16;
constexpr int kPlayTimes = static_cast<int>(kPlayTimeTexts.size());
constexpr int kPlayModes = static_cast<int>(kPlayModeTexts.size());

wxBitmap SmallIcon(uint16_t id) {
  wxBitmap picture = PictureBitmap(id);
  if (!picture.IsOk()) return picture;
  wxImage image = picture.ConvertToImage();
  image.SetMaskColour(255, 255, 255);
  return wxBitmap(image.Scale(kIconSide, kIconSide, wxIMAGE_QUALITY_HIGH));
}

template <typename T>
T* Placed(T* control, int x, int y, int w, int h) {
  PlaceInDialogUnits(control, x, y, w, h);
  return control;
}

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Program options", wxDefaultPosition, wxDefaultSize, wxCAPTION) {
  SetName("program options");
  CreateControls();
  Settings.PlaySpeed = RepairedPlaySpeed(Settings.PlaySpeed);
  SettingsRecord shown = Settings;
  shown.PlayTime = ListPosition(Settings.PlayTime, kPlayTimes, kNoPlayTimeLimit);
  shown.playmodes = ListPosition(Settings.playmodes, kPlayModes, kSinglePlayer);
  ShowValues(shown);
  SetClientSize(DialogUnitsSize(this, 215, 194));
  CentreOnScreen();
}

// The controls of the Windows template, at its places; group boxes first so they lie below.
void CProgramOptions::CreateControls() {
  Placed(new wxStaticBox(this, wxID_ANY, "General"), 7, 7, 83, 43);
  Placed(new wxStaticBox(this, wxID_ANY, "Auto play"), 93, 7, 112, 43);
  Placed(new wxStaticBox(this, wxID_ANY, "Sound"), 7, 52, 198, 39);
  speed_group = Placed(new wxStaticBox(this, IDC_SPEED_GROUP, "Play Speed"), 7, 95, 198, 28);
  Placed(new wxStaticBox(this, wxID_ANY, "Gameplay options"), 7, 129, 198, 40);

  always_on_top = Placed(new wxCheckBox(this, IDC_ALWAYS_ON_TOP, "Always on top"), 13, 16, 66, 10);
  always_hint = Placed(new wxCheckBox(this, IDC_ALWAYS_HINT, "Always hint"), 13, 27, 66, 10);
  minimize_to_tray =
      Placed(new wxCheckBox(this, IDC_MINIMIZE_TO_TRAY, "Minimize to tray"), 13, 38, 71, 8);
  always_play_again =
      Placed(new wxCheckBox(this, IDC_ALWAYS_PLAY_AGAIN, "Always play again"), 99, 18, 79, 10);
  Placed(new wxStaticText(this, wxID_ANY, "Play Time"), 100, 33, 33, 10);
  wxArrayString times;
  for (const char* text : kPlayTimeTexts) times.Add(text);
  play_time = Placed(new wxChoice(this, IDC_PLAY_TIME, wxDefaultPosition, wxDefaultSize, times),
                     139, 31, 57, 12);
  sound_on_start =
      Placed(new wxCheckBox(this, IDC_SOUND_ON_START, "Play sound on startup"), 18, 61, 88, 10);
  sound_file = Placed(new wxTextCtrl(this, IDC_SOUND_FILE), 17, 74, 138, 12);
  try_sound = Placed(new wxButton(this, IDC_TRY_SOUND, ""), 162, 74, 15, 13);
  browse_sound = Placed(new wxButton(this, IDC_BROWSE_SOUND, ""), 182, 74, 15, 13);
  try_sound->SetBitmap(SmallIcon(IDI_PLAY_SOUND));
  browse_sound->SetBitmap(SmallIcon(IDI_BROWSE_SOUND));
  play_speed =
      Placed(new wxSlider(this, IDC_PLAY_SPEED, kDefaultPlaySpeed, kMinPlaySpeed, kMaxPlaySpeed,
                          wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL | wxSL_AUTOTICKS),
             37, 104, 140, 14);
  play_speed->SetTickFreq(1);
  Placed(new wxStaticText(this, wxID_ANY, "fast"), 21, 108, 14, 8);
  Placed(new wxStaticText(this, wxID_ANY, "slow"), 177, 108, 14, 8);
  Placed(new wxStaticText(this, wxID_ANY, "Mode"), 45, 150, 26, 8);
  wxArrayString modes;
  for (const char* text : kPlayModeTexts) modes.Add(text);
  play_mode = Placed(new wxChoice(this, IDC_PLAY_MODE, wxDefaultPosition, wxDefaultSize, modes), 77,
                     147, 101, 12);
  auto* ok = Placed(new wxButton(this, wxID_OK, "OK"), 23, 173, 50, 14);
  Placed(new wxButton(this, IDC_DEFAULTS, "Default"), 83, 173, 50, 14);
  Placed(new wxButton(this, wxID_CANCEL, "Cancel"), 143, 173, 50, 14);
  ok->SetDefault();

  always_play_again->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPlayAgainClicked(); });
  play_time->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPlayTimeChanged(); });
  sound_on_start->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSoundOnStartClicked(); });
  try_sound->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTrySound(); });
  browse_sound->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseSound(); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); }, IDC_DEFAULTS);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  play_speed->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnSpeedMoved(); });
}

void CProgramOptions::ShowValues(const SettingsRecord& values) {
  always_on_top->SetValue(values.AlwaysOnTop);
  always_hint->SetValue(values.AlwaysHint);
  minimize_to_tray->SetValue(values.MinimizeToTray);
  always_play_again->SetValue(values.AlwaysPlayAgain);
  sound_on_start->SetValue(values.PlaySoundOnStart);
  play_time->SetSelection(values.PlayTime);
  play_mode->SetSelection(values.playmodes);
  sound_file->ChangeValue(wxString::FromUTF8(values.SoundFile));
  play_speed->SetValue(values.PlaySpeed);
  play_again_ticked_ = values.AlwaysPlayAgain;
  OnSpeedMoved();
  ApplySoundRule();
  ApplyPlayAgainRule(values.AlwaysPlayAgain);
}

void CProgramOptions::ApplySoundRule() {
  const bool enabled = SoundControlsEnabled(sound_on_start->GetValue());
  sound_file->Enable(enabled);
  try_sound->Enable(enabled);
  browse_sound->Enable(enabled);
}

void CProgramOptions::ApplyPlayAgainRule(bool was_ticked) {
  const bool ticked = always_play_again->GetValue();
  const PlayAgainEffect effect = PlayAgainClicked(was_ticked, ticked);
  play_time->Enable(effect.play_time_enabled);
  if (effect.select_never_stop) play_time->SetSelection(kNoPlayTimeLimit);
  play_again_ticked_ = ticked;
}

void CProgramOptions::OnPlayAgainClicked() {
  ApplyPlayAgainRule(play_again_ticked_);
}

void CProgramOptions::OnPlayTimeChanged() {
  always_play_again->SetValue(true);
  play_again_ticked_ = true;
}

void CProgramOptions::OnSoundOnStartClicked() {
  ApplySoundRule();
}

void CProgramOptions::OnSpeedMoved() {
  speed_group->SetLabel(PlaySpeedCaption(play_speed->GetValue()));
}

void CProgramOptions::OnTrySound() {
  const std::string file = sound_file->GetValue().utf8_string();
  if (!file.empty()) PlaySoundFile(file);
}

void CProgramOptions::OnBrowseSound() {
  wxFileDialog open(this, "Sound file", "", "", "Wave files (*.wav)|*.wav|All files|*",
                    wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (open.ShowModal() != wxID_OK) return;
  sound_file->ChangeValue(open.GetPath());
}

void CProgramOptions::OnDefaults() {
  ShowValues(SettingsRecord{});
}

SettingsRecord CProgramOptions::ControlValues() const {
  SettingsRecord values;
  values.PlaySpeed = play_speed->GetValue();
  values.AlwaysHint = always_hint->GetValue();
  values.MinimizeToTray = minimize_to_tray->GetValue();
  values.AlwaysOnTop = always_on_top->GetValue();
  values.AlwaysPlayAgain = always_play_again->GetValue();
  values.PlayTime = ListPosition(play_time->GetSelection(), kPlayTimes, kNoPlayTimeLimit);
  values.PlaySoundOnStart = sound_on_start->GetValue();
  values.SoundFile = sound_file->GetValue().utf8_string();
  values.playmodes = ListPosition(play_mode->GetSelection(), kPlayModes, kSinglePlayer);
  return values;
}

void CProgramOptions::OnOK() {
  SaveSettings(ControlValues());
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
  }
}

}  // namespace vm

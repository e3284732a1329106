#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "settings/settings.h"

namespace vm {

// "Program options": every setting, the play-again and sound rules, Default; OK writes the
// settings file.
class CProgramOptions : public wxDialog {
 public:
  explicit CProgramOptions(wxWindow* parent);

  // The record the controls show now.
  SettingsRecord ControlValues() const;

  // Handlers, public so tests can drive them as the controls do.
  void OnPlayAgainClicked();
  void OnPlayTimeChanged();
  void OnSoundOnStartClicked();
  void OnDefaults();
  void OnSpeedMoved();
  void OnOK();

  wxCheckBox* always_on_top = nullptr;
  wxCheckBox* always_hint = nullptr;
  wxCheckBox* minimize_to_tray = nullptr;
  wxCheckBox* always_play_again = nullptr;
  wxCheckBox* sound_on_start = nullptr;
  wxChoice* play_time = nullptr;
  wxChoice* play_mode = nullptr;
  wxTextCtrl* sound_file = nullptr;
  wxButton* try_sound = nullptr;
  wxButton* browse_sound = nullptr;
  wxSlider* play_speed = nullptr;
  wxStaticBox* speed_group = nullptr;

 private:
  void CreateControls();
  void ShowValues(const SettingsRecord& values);
  void ApplySoundRule();
  void ApplyPlayAgainRule(bool was_ticked);
  void OnTrySound();
  void OnBrowseSound();

  bool play_again_ticked_ = false;
};

}  // namespace vm

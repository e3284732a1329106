#pragma once

#include <string>

#include "settings/settings.h"
#include "ui/win32/dialog.h"
#include "ui/win32/message_map.h"

namespace vm {

// The two small icons of the sound buttons: loaded once by the main dialog and lent to every
// options dialog.
class SoundIcons {
 public:
  SoundIcons() = default;
  ~SoundIcons();
  SoundIcons(const SoundIcons&) = delete;
  SoundIcons& operator=(const SoundIcons&) = delete;

  void Load();
  HICON Play() const { return play_; }
  HICON Browse() const { return browse_; }

 private:
  HICON play_ = nullptr;
  HICON browse_ = nullptr;
};
SoundIcons& SoundButtonIcons();

// "Program options": shows the settings, edits them, restores the defaults on request and
// saves them to the settings file on OK. The caller reloads them after OK.
class CProgramOptions : public CDialog {
 public:
  CProgramOptions();

  // What the controls hold now, as the settings record OK would save.
  SettingsRecord ControlValues() const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  // Controls to fields (true) or fields to controls (false).
  void UpdateData(bool from_controls);
  void ApplySoundRule();
  void ApplyPlayAgainRule();
  void ShowSpeedCaption();
  int SpeedPosition() const;
  void SetSpeedPosition(int speed, bool redraw);
  int ListSelection(int id) const;
  void SelectListEntry(int id, int position);

  void OnPlayAgainClicked();
  void OnPlayTimeChanged();
  void OnSoundOnStartClicked();
  void OnTrySound();
  void OnBrowseSound();
  void OnDefaults();
  MessageResult OnHScroll(WPARAM wparam, LPARAM lparam);

  static const MessageEntry<CProgramOptions> kMessages[];

  int always_on_top_ = 0;
  int always_hint_ = 0;
  int minimize_to_tray_ = 0;
  int always_play_again_ = 0;
  int sound_on_start_ = 0;
  std::string sound_file_;
};

}  // namespace vm

#pragma once

#include <string>

namespace vm {

// The nine user settings. A default-constructed record holds the program's defaults.
struct SettingsRecord {
  int PlaySpeed = 2;  // 1 fastest to 10 slowest; pacing is PlaySpeed x 301 ms
  bool AlwaysHint = true;
  bool MinimizeToTray = false;
  bool AlwaysOnTop = true;
  bool AlwaysPlayAgain = true;
  int PlayTime = 6;  // index of the auto-play time limit; 6 is no limit
  bool PlaySoundOnStart = false;
  std::string SoundFile = "Corvane.wav";
  int playmodes = 0;  // 1 is the daily game, anything else single player

  bool operator==(const SettingsRecord&) const = default;
};

// The program-wide record: defaults from process start, then whatever LoadSettings read.
extern SettingsRecord Settings;

}  // namespace vm

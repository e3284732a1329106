#pragma once

#include <array>
#include <string>

#include "settings/settings.h"

namespace vm {

// Entries of the play-time list; the position is the stored PlayTime.
inline constexpr std::array<const char*, 7> kPlayTimeTexts{
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};

// Entries of the game-mode list; the position is the stored playmodes.
inline constexpr std::array<const char*, 2> kPlayModeTexts{"Single player", "Daily 9"};
inline constexpr int kSinglePlayer = 0;

// The list entry a stored value stands for: a value that is no position of a list of count
// entries means what the program does with it, fallback.
int ListPosition(int value, int count, int fallback);

// The speed group's caption, which shows the track bar's position.
std::string PlaySpeedCaption(int speed);

// Effect of a click on "Always play again": the play-time list is usable only while the box is
// ticked, and unticking it takes the limit away.
struct PlayAgainEffect {
  bool play_time_enabled = false;
  bool select_never_stop = false;
  friend bool operator==(const PlayAgainEffect&, const PlayAgainEffect&) = default;
};
PlayAgainEffect PlayAgainClicked(bool was_ticked, bool ticked_now);

// The sound file's box and its two buttons are usable only while the start-up sound is on.
inline bool SoundControlsEnabled(bool play_sound_on_start) {
  return play_sound_on_start;
}

}  // namespace vm

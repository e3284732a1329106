#pragma once

#include <string>

namespace vm {

// Plays a wave file without waiting for it to end.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayAsync(const std::string& file) = 0;
};

// The system's player: sndPlaySoundA on Windows; silent elsewhere until a front end installs
// its own with SetSoundPlayer.
SoundPlayer& SystemSoundPlayer();
// Replaces the player; null restores the system's.
void SetSoundPlayer(SoundPlayer* player);

// Plays name, taken relative to the program's folder unless it has a drive letter (or, off
// Windows, starts with "/"). An empty name, or a file that cannot be read, plays nothing.
// The name is only ever opened as a file.
void PlaySoundFile(const std::string& name);
void PlaySoundFileFrom(const std::string& folder, const std::string& name);

}  // namespace vm

#pragma once

#include <cstdint>
#include <string>

namespace vm {

// PlaySpeed runs from 1 (fastest) to 10 (slowest); a value outside reads as the default.
inline constexpr int kMinPlaySpeed = 1;
inline constexpr int kMaxPlaySpeed = 10;
inline constexpr int kDefaultPlaySpeed = 2;
// Automatic play waits this long per step of PlaySpeed between its steps.
inline constexpr uint32_t kPlaySpeedStepMs = 301;
// The PlayTime of no time limit; the values below it name limits of some hours.
inline constexpr int kNoPlayTimeLimit = 6;

// The nine user settings. A default-constructed record holds the program's defaults.
struct SettingsRecord {
  int PlaySpeed = kDefaultPlaySpeed;
  bool AlwaysHint = true;
  bool MinimizeToTray = false;
  bool AlwaysOnTop = true;
  bool AlwaysPlayAgain = true;
  int PlayTime = kNoPlayTimeLimit;  // index of the auto-play time limit
  bool PlaySoundOnStart = false;
  std::string SoundFile = "Corvane.wav";
  int playmodes = 0;  // 1 is the daily game, anything else single player

  bool operator==(const SettingsRecord&) const = default;
};

// The speed, or the default when it lies outside the range.
constexpr int RepairedPlaySpeed(int speed) {
  return speed < kMinPlaySpeed || speed > kMaxPlaySpeed ? kDefaultPlaySpeed : speed;
}

// The pause between two steps of automatic play at a speed in the range.
constexpr uint32_t PlayPacingMs(int speed) {
  return static_cast<uint32_t>(speed) * kPlaySpeedStepMs;
}

}  // namespace vm

#pragma once

#include <string>
#include <vector>

#include "settings/sound.h"

namespace vm::test {

// Keeps the names of the sounds the program asked to play, instead of playing them.
class RecordingPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::string& file) override { played.push_back(file); }
  std::vector<std::string> played;
};

}  // namespace vm::test

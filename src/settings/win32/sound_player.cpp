#include <windows.h>
// mmsystem.h needs the types of windows.h first.
#include <mmsystem.h>

#include "settings/sound.h"

namespace vm {
namespace {

class WindowsSoundPlayer final : public SoundPlayer {
 public:
  // No default sound in place of a file that cannot be played.
  void PlayAsync(const std::string& file) override {
    sndPlaySoundA(file.c_str(), SND_ASYNC | SND_NODEFAULT);
  }
};

}  // namespace

SoundPlayer& SystemSoundPlayer() {
  static WindowsSoundPlayer player;
  return player;
}

}  // namespace vm

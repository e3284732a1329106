#include "settings/sound.h"

namespace vm {
namespace {

// The wx front end brings the real player; until then nothing sounds.
class SilentSoundPlayer final : public SoundPlayer {
 public:
  void PlayAsync(const std::string&) override {}
};

}  // namespace

SoundPlayer& SystemSoundPlayer() {
  static SilentSoundPlayer player;
  return player;
}

}  // namespace vm

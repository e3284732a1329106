#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/file_path.h"
#include "settings/sound.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/temp_folder.h"

namespace vm {
namespace {

using test::RecordingPlayer;

class PlaySound : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSoundPlayer(&player_);
    std::filesystem::create_directory(folder_.File("sub"));
    test::WriteBytes(folder_.File("ding.wav"), "RIFF");
    test::WriteBytes(JoinPath(folder_.File("sub"), "ding.wav"), "RIFF");
    test::WriteBytes(folder_.File("empty.wav"), "");
  }
  void TearDown() override { SetSoundPlayer(nullptr); }

  std::vector<std::string> Play(const std::string& name) {
    player_.played.clear();
    PlaySoundFileFrom(folder_.Path(), name);
    return player_.played;
  }

  test::TempFolder folder_;
  RecordingPlayer player_;
};

TEST_F(PlaySound, ResolvesExistingFilesAgainstTheFolder) {
  const std::string ding = folder_.File("ding.wav");
  EXPECT_EQ(Play("ding.wav"), std::vector<std::string>{ding});
  EXPECT_EQ(Play("sub\\ding.wav"),
            std::vector<std::string>{JoinPath(folder_.File("sub"), "ding.wav")});
  EXPECT_EQ(Play(ding), std::vector<std::string>{ding}) << "a full path is kept";
}

TEST_F(PlaySound, SilentWhenThereIsNothingToPlay) {
  EXPECT_TRUE(Play("").empty());
  EXPECT_TRUE(Play("missing.wav").empty());
  EXPECT_TRUE(Play("empty.wav").empty());
  EXPECT_TRUE(Play("sub").empty());
}

}  // namespace
}  // namespace vm

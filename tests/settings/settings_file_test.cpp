#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/file_locations.h"
#include "settings/file_path.h"
#include "settings/settings_file.h"
#include "tests/support/temp_folder.h"

namespace vm {

void PrintTo(const SettingsRecord& s, std::ostream* os) {
  *os << "{PlaySpeed " << s.PlaySpeed << ", AlwaysHint " << s.AlwaysHint << ", MinimizeToTray "
      << s.MinimizeToTray << ", AlwaysOnTop " << s.AlwaysOnTop << ", AlwaysPlayAgain "
      << s.AlwaysPlayAgain << ", PlayTime " << s.PlayTime << ", PlaySoundOnStart "
      << s.PlaySoundOnStart << ", SoundFile \"" << s.SoundFile << "\", playmodes " << s.playmodes
      << "}";
}

namespace {

struct LoadCase {
  const char* name;
  std::optional<std::string> file;
  SettingsRecord expected;
};

const LoadCase kLoadCases[] = {
    {"NoFile", std::nullopt, {}},
    {"SpeedZero", "[SPEED]\nPlaySpeed:=0\n", {}},
    {"SpeedEleven", "[SPEED]\nPlaySpeed:=11\n", {}},
    {"SpeedNegative", "[SPEED]\nPlaySpeed:=-3\n", {}},
    {"SpeedTen", "[SPEED]\nPlaySpeed:=10\n", {.PlaySpeed = 10}},
    {"SpeedOne", "[SPEED]\nPlaySpeed:=1\n", {.PlaySpeed = 1}},
    {"SpeedWithText", "[SPEED]\nPlaySpeed:=7 fast\n", {.PlaySpeed = 7}},
    {"SpeedNotANumber", "[SPEED]\nPlaySpeed:=fast\n", {}},
    {"TimeLimitForcesPlayAgain",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=3\n",
     {.AlwaysPlayAgain = true, .PlayTime = 3}},
    {"NoLimitKeepsPlayAgainOff",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n",
     {.AlwaysPlayAgain = false}},
    {"PlayTimeAboveRangeKept",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=9\n",
     {.AlwaysPlayAgain = false, .PlayTime = 9}},
    {"PlayTimeNegativeKeptAndForcesPlayAgain",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n",
     {.AlwaysPlayAgain = true, .PlayTime = -1}},
    {"PlayTimeNotANumberIsZero",
     "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=soon\n",
     {.AlwaysPlayAgain = true, .PlayTime = 0}},
    {"AnyNonZeroIsTrue",
     "[GENERAL]\nAlwaysHint:=2\nMinimizeToTray:=-1\nAlwaysOnTop:=0\n",
     {.MinimizeToTray = true, .AlwaysOnTop = false}},
    {"WordsAreNotTrue", "[GENERAL]\nAlwaysHint:=yes\n", {.AlwaysHint = false}},
    {"MissingKeysKeepDefaults", "[SOUND]\nPlaySoundOnStart2:=1\n", {.PlaySoundOnStart = true}},
    {"OldSoundKeyIgnored", "[SOUND]\nPlaySoundOnStart:=1\n", {}},
    {"EmptySoundFileKept", "[SOUND]\nSoundFile:=\n", {.SoundFile = ""}},
    {"PlaymodesTakenAsRead", "[GAME]\nplaymodes=5\n", {.playmodes = 5}},
    {"NotAnIniFile", "PlaySpeed:=9\n\x01\x02 [ ]] ==\n\xff\xfe", {}},
    {"EveryKeyWrittenByWindowsInOtherCase",
     "[speed]\r\nplayspeed:=7\r\n\r\n[general]\r\nalwayshint:=0\r\nminimizetotray:=1\r\n"
     "alwaysontop:=0\r\n\r\n[auto-play]\r\nalwaysplayagain:=0\r\nplaytime:=6\r\n\r\n"
     "[sound]\r\nplaysoundonstart2:=1\r\nsoundfile:=D:\\Sounds\\go.wav\r\n\r\n"
     "[game]\r\nPLAYMODES=1\r\n",
     {.PlaySpeed = 7,
      .AlwaysHint = false,
      .MinimizeToTray = true,
      .AlwaysOnTop = false,
      .AlwaysPlayAgain = false,
      .PlayTime = 6,
      .PlaySoundOnStart = true,
      .SoundFile = "D:\\Sounds\\go.wav",
      .playmodes = 1}},
};

class LoadRules : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadRules, RecordAfterLoad) {
  test::TempFolder folder;
  const std::string file = folder.File("Corvane.ini");
  if (GetParam().file) test::WriteBytes(file, *GetParam().file);
  const CConfig config(file, SystemIniFile());
  EXPECT_EQ(ReadSettings(config), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadRules, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(SaveSettings, FirstSaveOfDefaultsLaysOutTheFile) {
  test::TempFolder folder;
  CConfig config(folder.File("Corvane.ini"), SystemIniFile());
  WriteSettings(config, SettingsRecord{});
  const std::vector<std::string> expected = {
      "[SPEED]",       "PlaySpeed:=2",         "[GENERAL]",
      "AlwaysHint:=1", "MinimizeToTray:=0",    "AlwaysOnTop:=1",
      "[AUTO-PLAY]",   "AlwaysPlayAgain:=1",   "PlayTime:=6",
      "[SOUND]",       "PlaySoundOnStart2:=0", "SoundFile:=Corvane.wav",
      "[GAME]",        "playmodes=0"};
  EXPECT_EQ(test::ContentLines(config.path), expected);
}

TEST(SaveSettings, WritesUncheckedValuesInPlaceAndKeepsOtherKeys) {
  test::TempFolder folder;
  const std::string file = folder.File("Corvane.ini");
  test::WriteBytes(file, "[GAME]\r\nplaymodes=1\r\nExtra=keep\r\n\r\n[speed]\r\nplayspeed:=5\r\n");
  CConfig config(file, SystemIniFile());
  WriteSettings(config, {.PlaySpeed = 99,
                         .AlwaysPlayAgain = false,
                         .PlayTime = -1,
                         .SoundFile = "C:\\a b\\c.wav",
                         .playmodes = -1});
  const std::vector<std::string> expected = {
      "[GAME]",        "playmodes=-1",         "Extra=keep",
      "[speed]",       "playspeed:=99",        "[GENERAL]",
      "AlwaysHint:=1", "MinimizeToTray:=0",    "AlwaysOnTop:=1",
      "[AUTO-PLAY]",   "AlwaysPlayAgain:=0",   "PlayTime:=-1",
      "[SOUND]",       "PlaySoundOnStart2:=0", "SoundFile:=C:\\a b\\c.wav"};
  EXPECT_EQ(test::ContentLines(file), expected);
}

TEST(SaveSettings, LoadReadsBackWhatWasSaved) {
  const SettingsRecord saved = {.PlaySpeed = 10,
                                .AlwaysHint = false,
                                .MinimizeToTray = true,
                                .AlwaysOnTop = false,
                                .AlwaysPlayAgain = false,
                                .PlayTime = 6,
                                .PlaySoundOnStart = true,
                                .SoundFile = "sounds\\start game.wav",
                                .playmodes = 1};
  test::TempFolder folder;
  CConfig config(folder.File("Corvane.ini"), SystemIniFile());
  WriteSettings(config, saved);
  EXPECT_EQ(ReadSettings(config), saved);
}

TEST(CConfig, RefusesLineBreaksThatWouldAddLines) {
  test::TempFolder folder;
  CConfig config(folder.File("Corvane.ini"), SystemIniFile());
  EXPECT_TRUE(config.WriteString("SOUND", "SoundFile:", "a.wav"));
  EXPECT_FALSE(config.WriteString("SOUND", "SoundFile:", "b.wav\r\n[SPEED]\r\nPlaySpeed:=9"));
  EXPECT_FALSE(config.WriteString("SOUND\n[X]", "k", "1"));
  EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "a.wav");
  EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 2), 2);
}

TEST(CConfig, WriteIntFormatsAsDecimal) {
  test::TempFolder folder;
  CConfig config(folder.File("Corvane.ini"), SystemIniFile());
  config.WriteInt("N", "min", -2147483647 - 1);
  config.WriteInt("N", "zero", 0);
  EXPECT_EQ(test::ContentLines(config.path),
            (std::vector<std::string>{"[N]", "min=-2147483648", "zero=0"}));
}

// The process-wide record, the file at its usual place and the default CConfig together.
TEST(Settings, DefaultsFromStartThenSaveAndLoadAtTheUsualPlace) {
  EXPECT_EQ(Settings, SettingsRecord{});
  const std::string file = SettingsFilePath();
  ASSERT_EQ(CConfig().path, file);
  if (FolderOfFile(file) != GetProgramFolder()) {
    GTEST_SKIP() << "would touch the user's own settings in " << file;
  }
  std::remove(file.c_str());

  LoadSettings();
  EXPECT_EQ(Settings, SettingsRecord{});
  const SettingsRecord saved = {.PlaySpeed = 4, .PlayTime = 2, .SoundFile = "x.wav"};
  SaveSettings(saved);
  EXPECT_EQ(Settings, SettingsRecord{}) << "a save leaves the record to the reload";
  LoadSettings();
  EXPECT_EQ(Settings, saved);

  std::remove(file.c_str());
  Settings = SettingsRecord{};
}

}  // namespace
}  // namespace vm

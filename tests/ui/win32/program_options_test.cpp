#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "recording_hooks.h"
#include "settings/config.h"
#include "settings/file_path.h"
#include "settings/settings_file.h"
#include "settings/sound.h"
#include "tests/support/recording_sound_player.h"
#include "ui/resource_ids.h"
#include "ui/win32/main_dialog.h"
#include "ui/win32/program_options.h"

namespace vm {
namespace {

using test::RecordingPlayer;

class ProgramOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveSettingsFile();
    Settings = SettingsRecord{};
    SetSoundPlayer(&player_);
  }
  void TearDown() override {
    options_.reset();
    SetSoundPlayer(nullptr);
    RemoveSettingsFile();
  }

  HWND Open() {
    options_ = std::make_unique<CProgramOptions>();
    EXPECT_TRUE(options_->Create());
    return hwnd();
  }
  HWND hwnd() const { return options_->GetSafeHwnd(); }
  HWND Item(int id) const { return GetDlgItem(hwnd(), id); }
  bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
  bool Checked(int id) const { return IsDlgButtonChecked(hwnd(), id) == BST_CHECKED; }
  std::string Text(int id) const {
    char text[MAX_PATH] = {};
    GetDlgItemTextA(hwnd(), id, text, sizeof text);
    return text;
  }
  int Selection(int id) const {
    return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0));
  }
  int Speed() const {
    return static_cast<int>(SendMessageA(Item(IDC_PLAY_SPEED), TBM_GETPOS, 0, 0));
  }
  void SetChecked(int id, bool on) {
    CheckDlgButton(hwnd(), id, on ? BST_CHECKED : BST_UNCHECKED);
    ClickButton(hwnd(), id);
  }

  RecordingPlayer player_;
  std::unique_ptr<CProgramOptions> options_;
};

TEST_F(ProgramOptionsTest, OpeningWithTheDefaults) {
  Open();
  EXPECT_EQ(Text(IDC_SPEED_GROUP), "Play Speed        2  ");
  EXPECT_EQ(Speed(), 2);
  EXPECT_EQ(SendMessageA(Item(IDC_PLAY_SPEED), TBM_GETRANGEMIN, 0, 0), 1);
  EXPECT_EQ(SendMessageA(Item(IDC_PLAY_SPEED), TBM_GETRANGEMAX, 0, 0), 10);
  EXPECT_EQ(Selection(IDC_PLAY_TIME), 6);
  EXPECT_EQ(Text(IDC_PLAY_TIME), "Never Stop");
  EXPECT_EQ(Text(IDC_PLAY_MODE), "Single player");
  EXPECT_TRUE(Enabled(IDC_PLAY_TIME));
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Checked(IDC_ALWAYS_ON_TOP));
  EXPECT_TRUE(Checked(IDC_ALWAYS_HINT));
  EXPECT_FALSE(Checked(IDC_MINIMIZE_TO_TRAY));
  EXPECT_TRUE(Checked(IDC_ALWAYS_PLAY_AGAIN));
  EXPECT_FALSE(Checked(IDC_SOUND_ON_START));
  EXPECT_EQ(Text(IDC_SOUND_FILE), "Corvane.wav");
  EXPECT_EQ(options_->ControlValues(), SettingsRecord{});
}

TEST_F(ProgramOptionsTest, OpeningShowsWhatIsInMemory) {
  SettingsRecord s;
  s.PlaySpeed = 7;
  s.AlwaysHint = false;
  s.MinimizeToTray = true;
  s.AlwaysOnTop = false;
  s.AlwaysPlayAgain = false;
  s.PlayTime = 6;
  s.PlaySoundOnStart = true;
  s.SoundFile = "C:\\sounds\\start.wav";
  s.playmodes = 1;
  Settings = s;
  Open();
  EXPECT_EQ(options_->ControlValues(), s);
  EXPECT_EQ(Text(IDC_SPEED_GROUP), "Play Speed        7  ");
  EXPECT_FALSE(Enabled(IDC_PLAY_TIME));
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EXPECT_TRUE(Enabled(id)) << id;
}

// What the reader does with such values: no limit, and the single-player game.
TEST_F(ProgramOptionsTest, OutOfRangeValuesShowAndSaveWhatTheyMean) {
  Settings.PlaySpeed = 0;
  Settings.PlayTime = 9;
  Settings.playmodes = -4;
  Open();
  EXPECT_EQ(Settings.PlaySpeed, 2);  // repaired in memory at once
  EXPECT_EQ(Speed(), 2);
  EXPECT_EQ(Text(IDC_PLAY_TIME), "Never Stop");
  EXPECT_EQ(Text(IDC_PLAY_MODE), "Single player");
  ClickButton(hwnd(), IDOK);
  const SettingsRecord saved = ReadSettings(CConfig());
  EXPECT_EQ(saved.PlayTime, 6);
  EXPECT_EQ(saved.playmodes, 0);
}

TEST_F(ProgramOptionsTest, TheModeListTakesOnlyItsEntries) {
  Settings.playmodes = 1;
  Open();
  ASSERT_EQ(Text(IDC_PLAY_MODE), "Daily 9");
  // Typed where the user can type: the list's text field if it has one, else the list.
  HWND mode = Item(IDC_PLAY_MODE);
  HWND field = FindWindowExA(mode, nullptr, "Edit", nullptr);
  for (char c : std::string("xyz 7")) SendMessageA(field != nullptr ? field : mode, WM_CHAR, c, 0);
  EXPECT_EQ(Text(IDC_PLAY_MODE), "Daily 9");
  ClickButton(hwnd(), IDOK);
  EXPECT_NE(SettingsFileText().find("playmodes=1"), std::string::npos) << SettingsFileText();
}

TEST_F(ProgramOptionsTest, PlayAgainRule) {
  Settings.PlayTime = 2;
  Open();
  EXPECT_EQ(Text(IDC_PLAY_TIME), "4 hour");
  SetChecked(IDC_ALWAYS_PLAY_AGAIN, false);
  EXPECT_EQ(Text(IDC_PLAY_TIME), "Never Stop");
  EXPECT_FALSE(Enabled(IDC_PLAY_TIME));
  SetChecked(IDC_ALWAYS_PLAY_AGAIN, true);
  EXPECT_TRUE(Enabled(IDC_PLAY_TIME));
  EXPECT_EQ(Text(IDC_PLAY_TIME), "Never Stop");

  // Choosing a time limit ticks play-again.
  CheckDlgButton(hwnd(), IDC_ALWAYS_PLAY_AGAIN, BST_UNCHECKED);
  SendMessageA(Item(IDC_PLAY_TIME), CB_SETCURSEL, 0, 0);
  SendMessageA(hwnd(), WM_COMMAND, MAKEWPARAM(IDC_PLAY_TIME, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Item(IDC_PLAY_TIME)));
  EXPECT_TRUE(Checked(IDC_ALWAYS_PLAY_AGAIN));
  EXPECT_EQ(options_->ControlValues().PlayTime, 0);
}

TEST_F(ProgramOptionsTest, TrackBarShowsItsPositionInTheCaption) {
  Open();
  SendMessageA(Item(IDC_PLAY_SPEED), TBM_SETPOS, TRUE, 10);
  SendMessageA(hwnd(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
               reinterpret_cast<LPARAM>(Item(IDC_PLAY_SPEED)));
  EXPECT_EQ(Text(IDC_SPEED_GROUP), "Play Speed        10  ");
  EXPECT_EQ(options_->ControlValues().PlaySpeed, 10);
}

TEST_F(ProgramOptionsTest, SoundControlsFollowTheStartUpSoundBox) {
  Open();
  SetChecked(IDC_SOUND_ON_START, true);
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EXPECT_TRUE(Enabled(id)) << id;
  SetChecked(IDC_SOUND_ON_START, false);
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ProgramOptionsTest, TryingTheSoundPlaysTheNamedFileBesideTheProgram) {
  const std::string name = "options-test-ding.wav";
  const std::string path = JoinPath(GetProgramFolder(), name);
  { std::ofstream(path, std::ios::binary) << "RIFF"; }
  Open();
  SetChecked(IDC_SOUND_ON_START, true);
  SetDlgItemTextA(hwnd(), IDC_SOUND_FILE, "");
  ClickButton(hwnd(), IDC_TRY_SOUND);
  EXPECT_TRUE(player_.played.empty());
  SetDlgItemTextA(hwnd(), IDC_SOUND_FILE, name.c_str());
  ClickButton(hwnd(), IDC_TRY_SOUND);
  ASSERT_EQ(player_.played.size(), 1u);
  EXPECT_NE(player_.played[0].find(name), std::string::npos);
  std::remove(path.c_str());
}

TEST_F(ProgramOptionsTest, DefaultThenCancelWritesNothing) {
  Settings.AlwaysHint = false;
  Settings.PlaySpeed = 9;
  Open();
  ClickButton(hwnd(), IDC_DEFAULTS);
  EXPECT_EQ(options_->ControlValues(), SettingsRecord{});
  ClickButton(hwnd(), IDCANCEL);
  EXPECT_EQ(options_->EndResult(), IDCANCEL);
  EXPECT_EQ(SettingsFileText(), "");

  // An existing file keeps every byte.
  CConfig config;
  SettingsRecord stored;
  stored.PlaySpeed = 5;
  stored.SoundFile = "D:\\x.wav";
  WriteSettings(config, stored);
  const std::string before = SettingsFileText();
  ASSERT_NE(before, "");
  Open();
  ClickButton(hwnd(), IDC_DEFAULTS);
  ClickButton(hwnd(), IDCANCEL);
  EXPECT_EQ(SettingsFileText(), before);
  EXPECT_EQ(Settings.PlaySpeed, 9);
}

TEST_F(ProgramOptionsTest, DefaultThenOkWritesTheDefaults) {
  Settings.PlaySpeed = 8;
  Settings.PlaySoundOnStart = true;
  Settings.SoundFile = "C:\\sounds\\start.wav";
  Settings.playmodes = 1;
  Open();
  ClickButton(hwnd(), IDC_DEFAULTS);
  for (int id : {IDC_SOUND_FILE, IDC_TRY_SOUND, IDC_BROWSE_SOUND}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Text(IDC_SPEED_GROUP), "Play Speed        2  ");
  ClickButton(hwnd(), IDOK);
  EXPECT_EQ(options_->EndResult(), IDOK);
  EXPECT_EQ(ReadSettings(CConfig()), SettingsRecord{});
  EXPECT_NE(SettingsFileText().find("SoundFile:=Corvane.wav"), std::string::npos);
  EXPECT_EQ(Settings.PlaySpeed, 8);  // the caller reloads
}

class OptionsFromTheMenuTest : public ProgramOptionsTest {
 protected:
  void OpenMain() {
    main_ = std::make_unique<CBaseTemplateDlg>(&hooks_);
    ASSERT_TRUE(main_->Create());
    PumpFor(50);
  }
  void TearDown() override {
    main_.reset();
    ProgramOptionsTest::TearDown();
  }
  bool MainIsTopmost() const {
    return (GetWindowLongA(main_->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }

  RecordingHooks hooks_;
  std::unique_ptr<CBaseTemplateDlg> main_;
};

TEST_F(OptionsFromTheMenuTest, OkSavesReloadsAndRestacks) {
  OpenMain();
  ASSERT_TRUE(MainIsTopmost());
  bool shown = false;
  WhenWindowShows("Program options", [&](HWND options) {
    shown = true;
    EXPECT_EQ(GetWindow(options, GW_OWNER), main_->GetSafeHwnd());
    CheckDlgButton(options, IDC_ALWAYS_ON_TOP, BST_UNCHECKED);
    SendMessageA(GetDlgItem(options, IDC_PLAY_SPEED), TBM_SETPOS, TRUE, 9);
    ClickButton(options, IDOK);
  });
  SendMessageA(main_->GetSafeHwnd(), WM_COMMAND, ID_PROGRAM_OPTIONS, 0);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Settings.AlwaysOnTop);
  EXPECT_EQ(Settings.PlaySpeed, 9);
  EXPECT_FALSE(MainIsTopmost());
  EXPECT_EQ(ReadSettings(CConfig()), Settings);
  EXPECT_EQ(hooks_.calls.back(), "settings reloaded");  // after the reload
}

TEST_F(OptionsFromTheMenuTest, CancelFromTheTrayKeepsWhatIsInMemory) {
  OpenMain();
  Settings.AlwaysPlayAgain = false;  // e.g. the play-time limit ran out
  WhenWindowShows("Program options", [&](HWND options) { ClickButton(options, IDCANCEL); });
  SendMessageA(main_->GetSafeHwnd(), WM_COMMAND, ID_TRAY_OPTIONS, 0);
  EXPECT_FALSE(Settings.AlwaysPlayAgain);
  EXPECT_EQ(SettingsFileText(), "");
  EXPECT_TRUE(MainIsTopmost());
  for (const std::string& call : hooks_.calls) EXPECT_NE(call, "settings reloaded");
}

}  // namespace
}  // namespace vm

// The options dialog, the About box and the bug-report window on a real X display.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "settings/file_locations.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/maker_info.h"
#include "ui/options_rules.h"
#include "ui/wx/about_dlg.h"
#include "ui/wx/bug_report_dlg.h"
#include "ui/wx/program_options.h"
#include "wx_test_support.h"

namespace vm {
namespace {

// The settings file of this process, removed before and after each test.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(SettingsFilePath().c_str());
    Settings = SettingsRecord{};
    options = new CProgramOptions(nullptr);
  }
  void TearDown() override {
    options->Destroy();
    EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
    std::remove(SettingsFilePath().c_str());
    Settings = SettingsRecord{};
  }
  CProgramOptions* options = nullptr;
};

TEST_F(OptionsTest, ShowsTheSettingsWithTheirTexts) {
  EXPECT_EQ(options->GetTitle(), "Program options");
  EXPECT_EQ(options->ControlValues(), SettingsRecord{});
  ASSERT_EQ(options->play_time->GetCount(), kPlayTimeTexts.size());
  for (size_t i = 0; i < kPlayTimeTexts.size(); ++i) {
    EXPECT_EQ(options->play_time->GetString(static_cast<unsigned>(i)), kPlayTimeTexts[i]);
  }
  ASSERT_EQ(options->play_mode->GetCount(), kPlayModeTexts.size());
  EXPECT_EQ(options->play_mode->GetString(1), "Daily 9");
  EXPECT_EQ(options->speed_group->GetLabel(), PlaySpeedCaption(2));
  EXPECT_EQ(options->play_speed->GetMin(), 1);
  EXPECT_EQ(options->play_speed->GetMax(), 10);
  EXPECT_FALSE(options->sound_file->IsEnabled()) << "the sound is off by default";
}

TEST_F(OptionsTest, StoredValuesOutsideTheListsShowAsWhatTheProgramDoes) {
  options->Destroy();
  Settings.PlaySpeed = 40;
  Settings.PlayTime = 9;
  Settings.playmodes = -3;
  options = new CProgramOptions(nullptr);
  const SettingsRecord shown = options->ControlValues();
  EXPECT_EQ(shown.PlaySpeed, kDefaultPlaySpeed);
  EXPECT_EQ(shown.PlayTime, kNoPlayTimeLimit);
  EXPECT_EQ(shown.playmodes, kSinglePlayer);
}

TEST_F(OptionsTest, PlayAgainAndSoundRules) {
  options->play_time->SetSelection(2);
  options->OnPlayTimeChanged();
  EXPECT_TRUE(options->always_play_again->GetValue());

  options->always_play_again->SetValue(false);
  options->OnPlayAgainClicked();
  EXPECT_FALSE(options->play_time->IsEnabled());
  EXPECT_EQ(options->play_time->GetSelection(), kNoPlayTimeLimit)
      << "unticking takes the limit away";

  options->always_play_again->SetValue(true);
  options->OnPlayAgainClicked();
  EXPECT_TRUE(options->play_time->IsEnabled());

  for (bool on : {true, false}) {
    options->sound_on_start->SetValue(on);
    options->OnSoundOnStartClicked();
    EXPECT_EQ(options->sound_file->IsEnabled(), on);
    EXPECT_EQ(options->try_sound->IsEnabled(), on);
    EXPECT_EQ(options->browse_sound->IsEnabled(), on);
  }
}

TEST_F(OptionsTest, OkWritesTheFileAndDefaultsRestoreEveryControl) {
  options->play_speed->SetValue(7);
  options->OnSpeedMoved();
  EXPECT_EQ(options->speed_group->GetLabel(), PlaySpeedCaption(7));
  options->always_hint->SetValue(false);
  options->minimize_to_tray->SetValue(true);
  options->always_on_top->SetValue(false);
  options->play_time->SetSelection(3);
  options->OnPlayTimeChanged();
  options->sound_on_start->SetValue(true);
  options->OnSoundOnStartClicked();
  options->sound_file->ChangeValue("ding.wav");
  options->play_mode->SetSelection(1);
  const SettingsRecord chosen = options->ControlValues();

  options->OnOK();
  EXPECT_EQ(Settings, SettingsRecord{}) << "the caller reloads";
  LoadSettings();
  EXPECT_EQ(Settings, chosen);
  EXPECT_EQ(Settings.PlaySpeed, 7);
  EXPECT_EQ(Settings.PlayTime, 3);
  EXPECT_EQ(Settings.SoundFile, "ding.wav");

  options->OnDefaults();
  EXPECT_EQ(options->ControlValues(), SettingsRecord{});
  EXPECT_FALSE(options->sound_file->IsEnabled());
}

class DialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
  }
};

TEST_F(DialogTest, AboutShowsTheTextsAndItsLinksOpenTheirPages) {
  std::vector<std::string> opened;
  auto* about = new CAboutDlg(nullptr, [&](const std::string& page) { opened.push_back(page); });
  EXPECT_EQ(about->GetTitle(), "About Verimind");
  wxString legal = about->legal->GetLabel();
  legal.Replace("\n", " ");
  EXPECT_EQ(legal, kLegalWarning);
  wxString trademark = about->trademark->GetLabel();
  trademark.Replace("\n", " ");
  EXPECT_EQ(trademark, kTrademarkNotice);
  wxString files = about->files->GetLabel();
  files.Replace("\n", " ");
  EXPECT_EQ(files, FileLocationText());
  EXPECT_EQ(about->web_link->GetLabel(), kMakerSiteText);
  EXPECT_EQ(about->contact_link->GetLabel(), kContactText);

  for (wxStaticText* link : {about->web_link, about->contact_link}) {
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(link);
    link->GetEventHandler()->ProcessEvent(click);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{kMakerSitePage, kContactPage}));
  about->Destroy();
}

TEST_F(DialogTest, FailedSendKeepsTheTextAndSaysWhy) {
  std::vector<std::string> sent;
  std::string answer = "Could not make a report folder";
  auto* window = new BugReportDlg(nullptr, [&](const std::string& text) {
    sent.push_back(text);
    return answer;
  });
  EXPECT_EQ(window->GetTitle(), "Send Bug Report");
  window->text->ChangeValue("the arrow pointed at the wrong box");
  window->OnSend();
  EXPECT_EQ(window->text->GetValue(), "the arrow pointed at the wrong box");
  EXPECT_TRUE(window->problem->GetLabel().StartsWith("Could not make a report folder"));
  EXPECT_NE(window->GetReturnCode(), wxID_OK);
  answer.clear();
  window->OnSend();
  EXPECT_EQ(window->GetReturnCode(), wxID_OK);
  EXPECT_EQ(sent, (std::vector<std::string>(2, "the arrow pointed at the wrong box")));
  window->Destroy();
}

}  // namespace
}  // namespace vm

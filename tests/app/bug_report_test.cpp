#include "app/bug_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_screen.h"
#include "image/image_file.h"
#include "platform/fake_platform.h"
#include "tests/support/process_temp.h"
#include "tests/support/test_images.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

TEST(BugReport, FolderHoldsThePictureAndWhatTheReaderSaw) {
  const fs::path parent = vm::test::ProcessTempFolder() / "verimind_bug_reports";
  fs::remove_all(parent);
  fs::create_directories(parent);
  const std::string first = MakeReportFolder(parent.string());
  const std::string second = MakeReportFolder(parent.string());
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);  // two reports in the same second do not share a folder

  BugReportInfo info;
  info.from = "hlpmenu";
  info.capture = test::RandomImage(30, 20, 5);
  info.screen_state = ".......X.......";
  info.screen_mode = 5;
  info.game_origin = {92, 130};
  info.description = "It clicked the wrong box.";
  ASSERT_TRUE(WriteBugReport(first, info));
  const ImageBuffer picture = LoadImageFile((fs::path(first) / "screen.png").string());
  EXPECT_EQ(GetBitmapSize(picture), (Point{30, 20}));
  std::stringstream text;
  text << std::ifstream(fs::path(first) / "report.txt").rdbuf();
  for (const char* part :
       {"Verimind 1.0 - Pogo version", "started from: hlpmenu", "screen state: .......X.......",
        "screen mode: 5", "game origin: 92,130", "PlaySpeed=2", "It clicked the wrong box."}) {
    EXPECT_NE(text.str().find(part), std::string::npos) << part;
  }

  // No game window read: no picture, and the report says so.
  info.capture = ImageBuffer();
  ASSERT_TRUE(WriteBugReport(second, info));
  EXPECT_FALSE(fs::exists(fs::path(second) / "screen.png"));
  EXPECT_TRUE(MakeReportFolder((parent / "no" / "such").string()).empty());
  fs::remove_all(parent);
}

TEST(BugReport, FilingAnswersWithTheFolderOrWhatToTellTheUser) {
  const fs::path parent = vm::test::ProcessTempFolder() / "verimind_filed_reports";
  fs::create_directories(parent);
  BugReportInfo info;
  std::string folder = "stale";
  EXPECT_EQ(FileBugReport(parent.string(), info, "Stuck on the break page.", folder), "");
  ASSERT_FALSE(folder.empty());
  std::stringstream text;
  text << std::ifstream(fs::path(folder) / "report.txt").rdbuf();
  EXPECT_NE(text.str().find("Stuck on the break page."), std::string::npos);

  const std::string missing = (parent / "no" / "such").string();
  const std::string problem = FileBugReport(missing, info, "again", folder);
  EXPECT_EQ(problem, "Could not make a report folder in " + missing +
                         ". Your text is kept: press Send to try again.");
  EXPECT_TRUE(folder.empty());
  fs::remove_all(parent);
}

// Both desktop programs file the report of the game through this one piece: the picture is the
// game window's capture only while a game window is known, and a Send that fails leaves no folder.
TEST(BugReport, TheGameIsReportedAsTheReaderLastSawIt) {
  const fs::path parent = vm::test::ProcessTempFolder() / "verimind_game_reports";
  fs::remove_all(parent);
  fs::create_directories(parent);
  FakePlatform desktop;
  GameScreen screen(desktop);
  screen.Tracker().Capture() = test::RandomImage(40, 30, 9);
  screen.Reader().Kept().KeptScreenState = ScreenState::FromText("....X..........");
  screen.Reader().Kept().ScreenMode = 3;
  struct Case {
    WindowHandle game_window;
    bool picture;
  } cases[] = {{0x5a, true}, {0, false}};
  for (const Case& c : cases) {
    GameBugReport report(screen, "hlpmenu", c.game_window, parent.string());
    EXPECT_TRUE(report.Folder().empty());
    ASSERT_EQ(report.Send("The hint pointed at Proceed."), "") << c.game_window;
    const fs::path folder(report.Folder());
    EXPECT_EQ(folder.parent_path(), parent);
    EXPECT_EQ(fs::exists(folder / "screen.png"), c.picture) << c.game_window;
    if (c.picture) {
      EXPECT_TRUE(
          SamePixels(LoadImageFile((folder / "screen.png").string()), screen.Tracker().Capture()));
    }
    std::stringstream text;
    text << std::ifstream(folder / "report.txt").rdbuf();
    for (const char* part : {"started from: hlpmenu", "screen state: ....X..........",
                             "screen mode: 3", "The hint pointed at Proceed."}) {
      EXPECT_NE(text.str().find(part), std::string::npos) << part;
    }
  }

  GameBugReport lost(screen, "hlpmenu", 0x5a, (parent / "no" / "such").string());
  EXPECT_NE(lost.Send("again"), "");
  EXPECT_TRUE(lost.Folder().empty());
  fs::remove_all(parent);
}

}  // namespace
}  // namespace vm

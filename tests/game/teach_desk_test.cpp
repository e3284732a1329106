// The teaching window's desk on the fake desktop: it captures the front-most browser as a read
// does, refuses while there is none or another window lies over it, places the teaching window
// beside it, and only moves the pointer, back at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game_screen.h"
#include "game/teach_desk.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "tests/platform/fake_system.h"
#include "tests/support/process_temp.h"

namespace vm::test {
namespace {

using TeachDeskTest = FakeSystemTest;

constexpr Rect kBrowser{100, 50, 1000, 750};

TEST_F(TeachDeskTest, CapturesTheBrowserAndRefusesWhileItIsMissingOrCovered) {
  GameScreen game(fake);
  GameTeachDesk desk(game.Tracker(), game.Pictures());
  ImageBuffer shot;
  std::string why;
  constexpr Rect kWindow{0, 0, 300, 400};
  EXPECT_FALSE(desk.CaptureGame(shot, why));
  EXPECT_NE(why.find("No browser"), std::string::npos) << why;
  EXPECT_FALSE(desk.PlaceBesideGame(kWindow));

  const WindowHandle browser = AddTop("Chrome_WidgetWin_1", "Trivia - Google Chrome", kBrowser);
  fake.Window(browser)->picture = ImageBuffer(900, 700);
  fake.Window(browser)->picture.SetPixel(10, 20, MakeColour(200, 10, 30));
  why.clear();
  ASSERT_TRUE(desk.CaptureGame(shot, why)) << why;
  EXPECT_EQ(shot.Width(), 901);  // one pixel larger, as the reader's capture
  EXPECT_EQ(shot.Height(), 701);
  EXPECT_EQ(shot.PixelAt(10, 20), MakeColour(200, 10, 30));
  // A window beside the browser, inside the work area the task bar leaves.
  fake.work_areas = {{0, 0, 1920, 1040}};
  EXPECT_EQ(desk.PlaceBesideGame(kWindow), (Point{kBrowser.right, 0}));
  fake.work_areas = {{0, 0, 1200, 1200}};
  EXPECT_EQ(desk.PlaceBesideGame(kWindow), (Point{0, kBrowser.bottom})) << "no room at the sides";

  const WindowHandle note = AddTop("Notepad", "notes", {0, 0, 300, 200});
  fake.BringToTop(note);
  EXPECT_FALSE(desk.CaptureGame(shot, why));
  EXPECT_NE(why.find("Another window covers"), std::string::npos) << why;
}

TEST_F(TeachDeskTest, OnlyMovesThePointerAndPutsItBack) {
  GameScreen game(fake);
  GameTeachDesk desk(game.Tracker(), game.Pictures());
  AddTop("Chrome_WidgetWin_1", "Trivia - Google Chrome", kBrowser);
  fake.cursor = {1500, 900};
  ImageBuffer shot;
  std::string why;
  ASSERT_TRUE(desk.CaptureGame(shot, why)) << why;
  desk.PointAt({30, 40});
  EXPECT_EQ(fake.cursor, (Point{130, 90}));
  desk.PointAt({60, 40});
  EXPECT_EQ(fake.cursor, (Point{160, 90}));
  desk.PointerBack();
  EXPECT_EQ(fake.cursor, (Point{1500, 900}));
  for (const PointerInput& input : fake.PointerInputs()) {
    EXPECT_EQ(input.kind, PointerInput::Kind::kMove);
  }
  EXPECT_EQ(fake.PointerInputs().size(), 3u);
  // A second back has no saved place to go to.
  desk.PointerBack();
  EXPECT_EQ(fake.PointerInputs().size(), 3u);
}

// A picture saved into the run's folder reaches its reads only once the desk is told, so that
// no read sees a lesson half written.
TEST_F(TeachDeskTest, TheRunTakesTaughtPicturesWhenTold) {
  const std::filesystem::path folder = ProcessTempFolder() / "verimind_desk_pictures";
  std::filesystem::create_directories(folder);
  GameScreen game(fake);
  game.Pictures().UseFolder(folder.string());
  GameTeachDesk desk(game.Tracker(), game.Pictures());
  const ImageBuffer built_in = game.Pictures().Picture(177);
  ASSERT_FALSE(built_in.Empty());
  ImageBuffer taught(built_in.Width(), built_in.Height());
  taught.SetPixel(0, 0, MakeColour(1, 2, 3));
  ASSERT_TRUE(SaveBmpFile(taught, (folder / "177.bmp").string()));
  EXPECT_EQ(game.Pictures().Picture(177).PixelAt(0, 0), built_in.PixelAt(0, 0));
  desk.PicturesChanged();
  EXPECT_EQ(game.Pictures().Picture(177).PixelAt(0, 0), MakeColour(1, 2, 3));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vm::test

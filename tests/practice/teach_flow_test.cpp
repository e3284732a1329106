// The teaching window's flow on the board's second look: pictures are saved only when the read
// with them finds the screen, take effect at once, a landmark 30 pixels off saves nothing and
// leaves earlier pictures as they were, and the built-in pictures come back without touching
// the user's other files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "practice/render/page_layout.h"
#include "tests/practice/board_shots.h"
#include "tests/practice/picture_folder.h"
#include "ui/teach_flow.h"

namespace vm::practice {
namespace {

namespace fs = std::filesystem;

const WindowFrame kFrame;

struct Shown {
  std::string_view lesson;
  PageState page;
};

PageState SecondLook(Screen screen) {
  PageState s;
  s.screen = screen;
  s.look = Look::kSecond;
  s.question = "Which river flows through the city of Vienna?";
  s.answers = {"Danube", "Rhine", "Elbe", "Vltava"};
  return s;
}

Point LandmarkOf(const PageState& page) {
  const Point p = LayoutOf(page).locator;
  return {p.x + kFrame.content.x, p.y + kFrame.content.y};
}

// The captures a window takes with the pointer on each spot the flow names: the board lights
// the button under it.
std::vector<ImageBuffer> PointerCaptures(const TeachFlow& flow, const PageState& page, Point at) {
  std::vector<ImageBuffer> out;
  for (const Point spot : flow.PointerSpots(at)) {
    PageState lit = page;
    lit.hover = HitTest(LayoutOf(page), {spot.x - kFrame.content.x, spot.y - kFrame.content.y});
    out.push_back(test::CaptureOf(RenderPage(lit), kFrame));
  }
  return out;
}

// Shows the lesson's screen to the flow and clicks the landmark, moved by off.
bool TeachAt(TeachFlow& flow, const Shown& shown, Point off = {0, 0}) {
  while (flow.Lesson().name != shown.lesson) flow.NextScreen();
  flow.Captured(test::CaptureOf(RenderPage(shown.page), kFrame));
  const Point at{LandmarkOf(shown.page).x + off.x, LandmarkOf(shown.page).y + off.y};
  return flow.Teach(at, PointerCaptures(flow, shown.page, at));
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

const Shown kLobby{"lobby", SecondLook(Screen::kChooseGame)};
const Shown kQuestion{"question", SecondLook(Screen::kQuestion)};
const Shown kRoundEnd{"round-end", SecondLook(Screen::kRoundEnd)};

TEST(TeachFlow, SavedPicturesAreTheOnesTheReaderUsesAtOnce) {
  test::PictureFolder scratch;
  const std::string folder = scratch.Path() + "/pictures";  // made when the first is saved
  TeachFlow flow(folder);
  ASSERT_TRUE(TeachAt(flow, kRoundEnd)) << flow.Result();
  EXPECT_EQ(flow.Step(), FlowStep::kTaught);
  EXPECT_NE(flow.Result().find("round-end"), std::string::npos) << flow.Result();
  ASSERT_FALSE(flow.Pictures().empty());
  for (const TaughtPicture& p : flow.Pictures()) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(SamePixels(LoadImageFile(folder + "/" + std::to_string(p.id) + ".bmp"), p.picture));
    EXPECT_TRUE(SamePixels(CachedTemplate(p.id), p.picture));
  }
  // A reader made now finds the screen the built-in pictures cannot.
  QuestionStore store;
  ScreenReader reader(store);
  const ImageBuffer capture = test::CaptureOf(RenderPage(kRoundEnd.page), kFrame);
  for (int i = 0; i < 6 && !reader.Kept().GameAreaLocated; ++i) reader.Read(capture, false);
  EXPECT_TRUE(reader.Kept().GameAreaLocated);
  EXPECT_EQ(reader.Kept().ScreenMode, kModeRoundOver);

  flow.NextScreen();
  EXPECT_EQ(flow.Step(), FlowStep::kShowScreen);
  EXPECT_TRUE(flow.Capture().Empty());
  EXPECT_TRUE(flow.Pictures().empty());
}

TEST(TeachFlow, ALandmarkThirtyPixelsOffSavesNothingAndSaysSo) {
  for (const Shown& shown : {kLobby, kQuestion, kRoundEnd}) {
    for (const Point off : {Point{30, 0}, Point{-30, 0}, Point{0, 30}, Point{0, -30}}) {
      SCOPED_TRACE(std::string(shown.lesson) + " off by " + std::to_string(off.x) + "," +
                   std::to_string(off.y));
      test::PictureFolder folder;
      TeachFlow flow(folder.Path());
      EXPECT_FALSE(TeachAt(flow, shown, off));
      EXPECT_EQ(flow.Step(), FlowStep::kRefused);
      EXPECT_EQ(flow.Result().rfind("Not saved: ", 0), 0u) << flow.Result();
      EXPECT_TRUE(folder.Empty());
    }
  }
}

TEST(TeachFlow, ARefusedTryLeavesTheEarlierPicturesAsTheyWere) {
  test::PictureFolder folder;
  TeachFlow flow(folder.Path());
  ASSERT_TRUE(TeachAt(flow, kQuestion)) << flow.Result();
  const std::vector<TaughtPicture> kept = flow.Pictures();
  EXPECT_FALSE(TeachAt(flow, kQuestion, {0, 30}));
  for (const TaughtPicture& p : kept) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(
        SamePixels(LoadImageFile(folder.Path() + "/" + std::to_string(p.id) + ".bmp"), p.picture));
  }
}

TEST(TeachFlow, BuiltInPicturesComeBackAndOtherFilesStay) {
  SetTemplateOverrideFolder("");
  const ImageBuffer built_in = CachedTemplate(177);
  test::PictureFolder folder;
  { std::ofstream(folder.Path() + "/notes.txt") << "mine\n"; }
  TeachFlow flow(folder.Path());
  ASSERT_TRUE(TeachAt(flow, kLobby)) << flow.Result();
  EXPECT_FALSE(SamePixels(CachedTemplate(177), built_in));
  EXPECT_TRUE(flow.RestoreBuiltIn());
  EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(SamePixels(CachedTemplate(177), built_in));
}

}  // namespace
}  // namespace vm::practice

// The teaching windows' steps on the board's second look: a capture is taken once two agree, the
// pointer visits each button for its under-the-pointer picture and comes back, good pictures are
// saved and used at once, a landmark 30 pixels off saves nothing, says where to click and
// leaves earlier pictures as they were, and returning to the built-in pictures removes only what
// was taught.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/teach_session.h"
#include "image/image_file.h"
#include "image/templates.h"
#include "practice/engine/board_page.h"
#include "tests/practice/board_reader.h"
#include "tests/practice/lesson_pages.h"
#include "tests/practice/picture_folder.h"

namespace vm::practice {
namespace {

namespace fs = std::filesystem;

const WindowFrame kFrame;

// The board's window as a teaching window sees it. The first `settling` captures are stale:
// the plain page, as when the screen has not yet repainted what the window uncovered.
class BoardDesk : public TeachDesk {
 public:
  PageState page;
  bool present = true;
  int settling = 0;
  std::vector<ButtonAction> visited;
  bool pointer_back = false;

  bool CaptureGame(ImageBuffer& out, std::string& why) override {
    if (!present) {
      why = "no browser";
      return false;
    }
    if (settling > 0) {
      --settling;
      out = test::CaptureOf(RenderChangingPage(page.look), kFrame);
    } else {
      out = test::CaptureOf(RenderPage(page), kFrame);
    }
    return true;
  }
  void PointAt(Point p) override {
    page.hover = HitTest(LayoutOf(page), {p.x - kFrame.content.x, p.y - kFrame.content.y});
    visited.push_back(page.hover);
    pointer_back = false;
  }
  void PointerBack() override {
    page.hover = ButtonAction::kNone;
    pointer_back = true;
  }
  std::optional<Point> PlaceBesideGame(const Rect&) override { return std::nullopt; }
};

// The page of each lesson, in the session's order.
std::vector<PageState> LessonPages() {
  std::vector<PageState> pages;
  for (const test::LessonPage& lesson : test::LessonPages(Look::kSecond)) {
    pages.push_back(lesson.page);
  }
  return pages;
}

Point Landmark(const PageState& page) {
  const Point p = LandmarkOf(LayoutOf(page));
  return {p.x + kFrame.content.x, p.y + kFrame.content.y};
}

void RunWhileBusy(TeachSession& session, TeachDesk& desk) {
  for (int i = 0; i < 400 && session.Busy(); ++i) session.Tick(desk);
  ASSERT_FALSE(session.Busy());
}

// The session on the named screen with the desk's page captured.
void CaptureOn(TeachSession& session, BoardDesk& desk, std::string_view lesson) {
  const std::vector<PageState> pages = LessonPages();
  while (session.Lesson().name != lesson) session.NextScreen();
  desk.page = pages[session.LessonIndex()];
  session.StartCapture();
  RunWhileBusy(session, desk);
}

void TeachAt(TeachSession& session, BoardDesk& desk, Point at) {
  session.MarkLandmark(at);
  RunWhileBusy(session, desk);
}

bool Saved(const test::PictureFolder& folder, uint16_t id) {
  return fs::exists(fs::path(folder.Path()) / (std::to_string(id) + ".bmp"));
}

TEST(TeachSession, EveryScreenOfTheSecondLookIsTaughtAndSavedStepByStep) {
  test::PictureFolder folder;
  TeachSession session(folder.Path());
  const std::vector<PageState> pages = LessonPages();
  ASSERT_EQ(session.LessonCount(), pages.size());
  for (const PageState& page : pages) {
    SCOPED_TRACE(std::string(session.Lesson().name));
    EXPECT_EQ(session.Step(), TeachStep::kShowScreen);
    BoardDesk desk;
    desk.page = page;
    desk.settling = 1;
    session.StartCapture();
    RunWhileBusy(session, desk);
    ASSERT_EQ(session.Step(), TeachStep::kMarkLandmark) << session.Result();
    EXPECT_TRUE(SamePixels(session.Capture(), test::CaptureOf(RenderPage(page), kFrame)));

    session.MarkLandmark(Landmark(page));
    RunWhileBusy(session, desk);
    ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
    EXPECT_NE(session.Result().find("Verimind now finds"), std::string::npos);
    EXPECT_TRUE(desk.visited.empty() || desk.pointer_back);
    for (const TeachCut& cut : session.Lesson().cuts) {
      if (!cut.under_pointer) {
        EXPECT_TRUE(Saved(folder, cut.id)) << cut.id;
      }
    }
    ASSERT_FALSE(session.Pictures().empty());
    for (const TaughtPicture& p : session.Pictures()) EXPECT_TRUE(Saved(folder, p.id)) << p.id;
    session.NextScreen();
    EXPECT_TRUE(session.Capture().Empty());
    EXPECT_TRUE(session.Pictures().empty());
    EXPECT_EQ(session.Landmark(), (Point{-1, -1}));
  }
  EXPECT_EQ(session.LessonIndex(), 0u);
  // The pointer was on Show Choices, so its under-the-pointer picture was cut.
  EXPECT_TRUE(Saved(folder, 186));
  EXPECT_TRUE(Saved(folder, 199));
}

TEST(TeachSession, TaughtPicturesAreTheFilesTheReaderUsesAtOnce) {
  test::PictureFolder scratch;
  const std::string folder = scratch.Path() + "/pictures";  // made when the first is saved
  TeachSession session(folder);
  BoardDesk desk;
  CaptureOn(session, desk, "round-end");
  TeachAt(session, desk, Landmark(desk.page));
  ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
  ASSERT_FALSE(session.Pictures().empty());
  const TemplateCache pictures(folder);
  for (const TaughtPicture& p : session.Pictures()) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(SamePixels(LoadImageFile(folder + "/" + std::to_string(p.id) + ".bmp"), p.picture));
    EXPECT_TRUE(SamePixels(pictures.Picture(p.id), p.picture));
  }
  // A reader made now finds the screen the built-in pictures cannot.
  QuestionStore store;
  ScreenReader reader(store, pictures);
  const ImageBuffer capture = test::CaptureOf(RenderPage(desk.page), kFrame);
  for (int i = 0; i < 6 && !reader.Kept().GameAreaLocated; ++i) reader.Read(capture, false);
  EXPECT_TRUE(reader.Kept().GameAreaLocated);
  EXPECT_EQ(reader.Kept().ScreenMode, kModeRoundOver);
}

TEST(TeachSession, ALandmarkOffByThirtyPixelsSavesNothingAndTheNextClickTeaches) {
  const Point kOffsets[] = {{30, 0}, {-30, 0}, {0, 30}, {0, -30}};
  // Screens with buttons under the pointer and without.
  for (const std::string_view lesson : {"lobby", "question", "round-end", "choices"}) {
    SCOPED_TRACE(std::string(lesson));
    test::PictureFolder folder;
    TeachSession session(folder.Path());
    BoardDesk desk;
    CaptureOn(session, desk, lesson);
    const Point right = Landmark(desk.page);
    for (const Point off : kOffsets) {
      SCOPED_TRACE("off by " + std::to_string(off.x) + "," + std::to_string(off.y));
      TeachAt(session, desk, {right.x + off.x, right.y + off.y});
      EXPECT_EQ(session.Step(), TeachStep::kRefused);
      EXPECT_NE(session.Result().find("Nothing was saved"), std::string::npos) << session.Result();
      EXPECT_NE(session.Result().find("Click on " + std::string(session.Lesson().landmark)),
                std::string::npos);
      EXPECT_EQ(session.Landmark(), (Point{-1, -1}));
      EXPECT_TRUE(session.Pictures().empty());
      EXPECT_TRUE(folder.Empty());
      EXPECT_EQ(session.PictureChanges(), 0u);
    }
    TeachAt(session, desk, right);
    EXPECT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
    EXPECT_FALSE(folder.Empty());
    EXPECT_EQ(session.PictureChanges(), 1u);
  }
}

// Find it: the session finds the landmark and teaches there, pointer visits and all; on a capture
// of another screen it says it cannot and waits for a click, saving nothing.
TEST(TeachSession, FindItTeachesTheScreenAndSaysWhenTheCaptureDoesNotShowTheLandmark) {
  for (const std::string_view lesson : {"question", "choices", "round-end", "game-over"}) {
    SCOPED_TRACE(std::string(lesson));
    test::PictureFolder folder;
    TeachSession session(folder.Path());
    BoardDesk desk;
    CaptureOn(session, desk, lesson);
    const PageState shown = desk.page;
    const std::string landmark(session.Lesson().landmark);
    ASSERT_TRUE(session.CanFindLandmark());
    EXPECT_NE(session.Advice().find("Find it"), std::string::npos);

    // The user captured the lobby by mistake.
    desk.page = LessonPages()[0];
    session.StartCapture();
    RunWhileBusy(session, desk);
    session.LookForLandmark();
    EXPECT_EQ(session.Step(), TeachStep::kMarkLandmark);
    EXPECT_NE(session.Result().find("cannot find " + landmark), std::string::npos)
        << session.Result();
    EXPECT_TRUE(folder.Empty());

    desk.page = shown;
    session.StartCapture();
    RunWhileBusy(session, desk);
    session.LookForLandmark();
    RunWhileBusy(session, desk);
    ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
    EXPECT_FALSE(folder.Empty());
    EXPECT_EQ(session.Landmark(), Landmark(shown));
    EXPECT_FALSE(session.CanFindLandmark());
  }
}

// Every screen taught in one session 6 pixels off its landmark, above, below or aslant: the end
// of a round and of a game then read their own buttons and no other, the pointer on one or not.
TEST(TeachSession, ALookTaughtSixPixelsOffNeverReadsASecondButtonAtTheEndOfARoundOrAGame) {
  const Point kOffsets[] = {{0, 6}, {0, -6}, {6, -6}, {-6, 6}};
  const std::vector<PageState> pages = LessonPages();
  for (const Point off : kOffsets) {
    SCOPED_TRACE("off by " + std::to_string(off.x) + "," + std::to_string(off.y));
    test::PictureFolder folder;
    TeachSession session(folder.Path());
    for (const PageState& page : pages) {
      BoardDesk desk;
      desk.page = page;
      session.StartCapture();
      RunWhileBusy(session, desk);
      const Point exact = Landmark(page);
      TeachAt(session, desk, {exact.x + off.x, exact.y + off.y});
      ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
      EXPECT_EQ(session.Landmark(), exact);
      session.NextScreen();
    }
    const struct {
      PageState page;
      ButtonAction hover;
      std::string state;
    } kEnds[] = {
        {pages[5], ButtonAction::kNone, "...XX.........."},
        {pages[5], ButtonAction::kMainMenu, "...XX.........."},
        {pages[7], ButtonAction::kNone, "............X.."},
        {pages[7], ButtonAction::kMainMenu, "............X.."},
        {pages[8], ButtonAction::kNone, "............X.."},
        {pages[8], ButtonAction::kContinue, "............X.."},
    };
    for (const auto& end : kEnds) {
      PageState shown = end.page;
      shown.hover = end.hover;
      for (const int playmodes : {0, 1}) {
        test::Reader reader(playmodes, folder.Path());
        EXPECT_EQ(reader.ReadUntil(test::CaptureOf(RenderPage(shown), kFrame), kModeRoundOver),
                  end.state);
      }
    }
  }
}

TEST(TeachSession, ARefusedTryLeavesTheEarlierPicturesAsTheyWere) {
  test::PictureFolder folder;
  TeachSession session(folder.Path());
  BoardDesk desk;
  CaptureOn(session, desk, "question");
  const Point right = Landmark(desk.page);
  TeachAt(session, desk, right);
  ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
  const std::vector<TaughtPicture> kept = session.Pictures();
  session.StartCapture();
  RunWhileBusy(session, desk);
  TeachAt(session, desk, {right.x, right.y + 30});
  ASSERT_EQ(session.Step(), TeachStep::kRefused);
  EXPECT_EQ(session.PictureChanges(), 1u);
  for (const TaughtPicture& p : kept) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(
        SamePixels(LoadImageFile(folder.Path() + "/" + std::to_string(p.id) + ".bmp"), p.picture));
  }
}

TEST(TeachSession, BackAndNextGoRoundTheScreensAndStartEachAfresh) {
  test::PictureFolder folder;
  TeachSession session(folder.Path());
  const size_t last = session.LessonCount() - 1;
  struct Move {
    bool back;
    size_t index;
  };
  const Move kMoves[] = {{true, last}, {true, last - 1}, {false, last}, {false, 0}, {false, 1}};
  for (const Move& move : kMoves) {
    BoardDesk desk;
    desk.page = LessonPages()[session.LessonIndex()];
    session.StartCapture();
    RunWhileBusy(session, desk);
    ASSERT_EQ(session.Step(), TeachStep::kMarkLandmark);
    if (move.back) {
      session.PreviousScreen();
    } else {
      session.NextScreen();
    }
    EXPECT_EQ(session.LessonIndex(), move.index);
    EXPECT_EQ(session.Step(), TeachStep::kShowScreen);
    EXPECT_TRUE(session.Capture().Empty());
    EXPECT_TRUE(session.Result().empty());
  }
  // A capture under way holds the screen.
  session.StartCapture();
  session.PreviousScreen();
  EXPECT_EQ(session.LessonIndex(), 1u);
  EXPECT_TRUE(session.Busy());
}

TEST(TeachSession, ACaptureWithoutABrowserGivesUpWithTheReasonAndKeepsTheStep) {
  test::PictureFolder folder;
  TeachSession session(folder.Path());
  BoardDesk desk;
  desk.present = false;
  session.StartCapture();
  EXPECT_TRUE(session.Busy());
  RunWhileBusy(session, desk);
  EXPECT_EQ(session.Step(), TeachStep::kShowScreen);
  EXPECT_EQ(session.Result(), "no browser");
  EXPECT_TRUE(session.Capture().Empty());
  session.MarkLandmark({10, 10});  // no capture to click in
  EXPECT_EQ(session.Step(), TeachStep::kShowScreen);
}

TEST(TeachSession, ClosingWhileThePointerIsOnAButtonBringsItBack) {
  test::PictureFolder folder;
  TeachSession session(folder.Path());
  BoardDesk desk;
  CaptureOn(session, desk, "lobby");
  session.MarkLandmark(Landmark(desk.page));
  session.Tick(desk);
  ASSERT_EQ(desk.visited, std::vector<ButtonAction>{ButtonAction::kDailyGame});
  session.Close(desk);
  EXPECT_TRUE(desk.pointer_back);
  EXPECT_EQ(desk.visited.back(), ButtonAction::kNone);  // rested on the landmark first
  EXPECT_FALSE(session.Busy());
  EXPECT_FALSE(Saved(folder, 177));
}

TEST(TeachSession, BuiltInPicturesReturnWhileTheUsersOtherPicturesStay) {
  const ImageBuffer built_in = LoadPicture(177, "");
  test::PictureFolder folder;
  const ImageBuffer own = test::CaptureOf(RenderChangingPage(Look::kFirst), kFrame);
  ASSERT_TRUE(SaveBmpFile(own, folder.Path() + "/156.bmp"));  // a skin of the user's
  TeachSession session(folder.Path());
  BoardDesk desk;
  desk.page = test::LessonPageState(Screen::kChooseGame, Look::kSecond);
  session.StartCapture();
  RunWhileBusy(session, desk);
  session.MarkLandmark(Landmark(desk.page));
  RunWhileBusy(session, desk);
  ASSERT_EQ(session.Step(), TeachStep::kTaught) << session.Result();
  // Each button, then the landmark, which lies on no button, before the pointer goes back.
  EXPECT_EQ(desk.visited,
            (std::vector<ButtonAction>{ButtonAction::kDailyGame, ButtonAction::kSinglePlayer,
                                       ButtonAction::kNone}));
  ASSERT_TRUE(Saved(folder, 177));
  EXPECT_FALSE(SamePixels(LoadPicture(177, folder.Path()), built_in));
  session.RestoreBuiltIn();
  EXPECT_TRUE(SamePixels(LoadPicture(177, folder.Path()), built_in));
  EXPECT_EQ(session.PictureChanges(), 2u);  // the tracker is told to search again
  EXPECT_FALSE(Saved(folder, 177));
  EXPECT_FALSE(Saved(folder, 988));
  EXPECT_TRUE(Saved(folder, 156));
  EXPECT_TRUE(session.Pictures().empty());
  EXPECT_NE(session.Result().find("built-in"), std::string::npos);
}

}  // namespace
}  // namespace vm::practice

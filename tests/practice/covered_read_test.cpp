// The live read beside windows that cover part of the game: a practice question screen in a
// browser window of the fake desktop, and another window (a notification, our own dialog) over
// some of it. What the capture holds under that window is the other window's picture, so the
// reader must measure, learn and offer nothing from there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/engine.h"
#include "game/game_screen.h"
#include "platform/fake_platform.h"
#include "platform/random.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "settings/settings.h"
#include "tests/practice/board_reader.h"
#include "tests/support/test_images.h"

namespace vm::practice {
namespace {

const WindowFrame kFrame;  // the page at (8, 80) of an 864 x 689 window at the screen's corner

// Answers of clearly different lengths, so every rank differs; the right one is box 2 ("c").
const std::array<std::string, 4> kAnswers = {"Nine hundred and one", "7", "Twenty-one", "Eleven"};
constexpr int32_t kRightBox = 2;

PageState Question(bool shown, int32_t marked = -1) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which of these numbers is a prime number?";
  s.answers = kAnswers;
  s.choices_shown = shown;
  s.right_answer = kRightBox;
  s.marked_box = marked;
  return s;
}

// A page rectangle (inclusive) as the screen rectangle (exclusive) of a window over it.
Rect OnScreen(const Rect& page) {
  return {page.left + kFrame.content.x, page.top + kFrame.content.y,
          page.right + 1 + kFrame.content.x, page.bottom + 1 + kFrame.content.y};
}

Rect Around(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The window over answer boxes c and d, their markers included.
const Rect kOverBoxesCD = OnScreen(Around(AnswerBoxRect(2), AnswerMarkerRect(3)));

// The line a reader learns from the same question, marked there, with nothing in the way.
std::string LearnedUncovered(int32_t marked = kRightBox) {
  test::Reader reader;
  reader.ReadUntil(test::CaptureOf(RenderPage(Question(false)), kFrame), kModeQuestion);
  reader.Read(test::CaptureOf(RenderPage(Question(true)), kFrame));
  reader.Read(test::CaptureOf(RenderPage(Question(true, marked)), kFrame));
  const QuestionList& learned = reader.store->Learned();
  return learned.Size() == 1 ? learned.Lines()[0] : std::string();
}

class CoveredRead : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings = SettingsRecord();
    SetPlatform(&fake_);
    browser_ = fake_.AddWindow({0,
                                "Chrome_WidgetWin_1",
                                "Trivia Practice - Chromium",
                                {0, 0, kFrame.width, kFrame.height},
                                true,
                                false,
                                {}});
    fake_.foreground = browser_;
    engine_.SetWorkerLauncher([](std::function<void()> work) {
      work();
      return true;
    });
    Show(Question(false));
    for (int i = 0; i < 6 && !screen_.Reader().Kept().GameAreaLocated; ++i) screen_.ReadScreen();
    ASSERT_EQ(screen_.Reader().Kept().ScreenMode, kModeQuestion);
  }
  void TearDown() override {
    SetPlatform(nullptr);
    Settings = SettingsRecord();
  }

  void Show(const PageState& page) {
    fake_.Window(browser_)->picture = RenderWindow(RenderPage(page), kFrame);
  }
  // The page shown, as a capture of the browser window's area of the screen holds it.
  ImageBuffer Seen(const PageState& page) {
    Show(page);
    ImageBuffer seen;
    fake_.CaptureScreenRegion(FakePlatform::kDesktop, {0, 0, kFrame.width, kFrame.height}, seen);
    return seen;
  }
  // A plain light window in front of everything, as a notification or a dialog shows.
  WindowHandle Cover(const Rect& screen_rect, const std::string& class_name = "Notification",
                     const std::string& title = "") {
    const WindowHandle w =
        fake_.AddWindow({0, class_name, title, screen_rect, true, false,
                         vm::test::Filled(screen_rect.right - screen_rect.left,
                                          screen_rect.bottom - screen_rect.top, 0xF0F0F0)});
    fake_.BringToTop(w);
    return w;
  }
  std::string Problem() const {
    return screen_.Reader().CoveredProblem(screen_.Look().cover_titles);
  }
  // One play step's read and decision.
  std::vector<int> Step() {
    const ScreenState state = screen_.ReadScreen();
    return engine_.ChooseTargets(state, screen_.Reader().Question());
  }
  const QuestionFacts& Facts() const { return screen_.Reader().Question(); }
  int Learned() const { return screen_.Store().GetLearnedCount(); }

  FakePlatform fake_{1920, 1080};
  GameScreen screen_{fake_, 5};
  Engine engine_{screen_.Flags(), screen_.Rng()};
  WindowHandle browser_ = 0;
};

TEST_F(CoveredRead, BoxesUnderAWindowAreNeitherMeasuredNorLearnedUntilItGoes) {
  ASSERT_EQ(Step(), std::vector<int>{kTargetShowChoices});
  ASSERT_TRUE(Facts().QuestionRead);
  const WindowHandle cover = Cover(kOverBoxesCD, "Chrome_WidgetWin_1", "Picture in picture");
  Show(Question(true));
  EXPECT_TRUE(Step().empty()) << "no answer is offered over a covered box";
  EXPECT_FALSE(screen_.Flags().AnswerPointValid());
  EXPECT_FALSE(Facts().CountsTaken);
  EXPECT_EQ(Problem(), "Game covered by Picture in picture");
  // The game marks box c under the window: neither seen nor learned.
  Show(Question(true, kRightBox));
  Step();
  EXPECT_EQ(Learned(), 0);
  // The window goes while the choices still show: measured from the game's own pixels, and
  // the mark then teaches the rank a reader with nothing in the way learns.
  fake_.RemoveWindow(cover);
  Show(Question(true));
  EXPECT_EQ(Step(), std::vector<int>{kAnswerTarget});
  EXPECT_TRUE(Facts().CountsTaken);
  EXPECT_EQ(Problem(), "");
  Show(Question(true, kRightBox));
  Step();
  ASSERT_EQ(Learned(), 1);
  EXPECT_EQ(screen_.Store().Learned().Lines()[0], LearnedUncovered());
}

// The fault this mends: a read of the capture alone takes the window's pixels for boxes c and
// d and learns a rank the replay then answers wrongly.
TEST_F(CoveredRead, ACaptureReadAloneLearnsTheCoveredPixels) {
  Cover(kOverBoxesCD);
  test::Reader blind;
  blind.ReadUntil(Seen(Question(false)), kModeQuestion);
  blind.Read(Seen(Question(true)));
  ASSERT_TRUE(blind.Question().CountsTaken);
  EXPECT_EQ(blind.Question().AnswerCounts[2], 0);
  EXPECT_EQ(blind.Question().AnswerCounts[3], 0);
  blind.Read(Seen(Question(true, 1)));
  ASSERT_EQ(blind.store->GetLearnedCount(), 1);
  EXPECT_NE(blind.store->Learned().Lines()[0], LearnedUncovered(1));
}

// A mark beside the window is seen, and teaches from boxes measured before the window came.
TEST_F(CoveredRead, AMarkBesideTheWindowTeachesFromTheEarlierMeasure) {
  Step();
  Show(Question(true));
  Step();
  ASSERT_TRUE(Facts().CountsTaken);
  Cover(kOverBoxesCD);
  Show(Question(true, 1));
  Step();
  ASSERT_EQ(Learned(), 1);
  EXPECT_EQ(screen_.Store().Learned().Lines()[0], LearnedUncovered(1));
}

TEST_F(CoveredRead, WindowsElsewhereDoNotStopTheRead) {
  const struct {
    const char* name;
    Rect page;  // over this part of the page
  } cases[] = {
      {"the score area at the left", {0, 330, 300, 599}},
      {"the header above the question", {120, 0, 400, 60}},
      {"below the last box", {460, 520, 840, 599}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle cover = Cover(OnScreen(c.page));
    Show(Question(false));
    EXPECT_EQ(Step(), std::vector<int>{kTargetShowChoices});
    Show(Question(true));
    EXPECT_EQ(Step(), std::vector<int>{kAnswerTarget});
    EXPECT_TRUE(Facts().CountsTaken);
    EXPECT_EQ(Problem(), "");
    fake_.RemoveWindow(cover);
    Show(Question(true, kRightBox));
    Step();
    // The next case starts on a fresh question.
    Show(Question(false));
    Step();
  }
}

TEST_F(CoveredRead, ATextUnderAWindowIsLookedUpOnceItShows) {
  const std::string line = LearnedUncovered();
  ASSERT_FALSE(line.empty());
  screen_.Store().Learn(line);
  // Another screen between ends the question read while locating; the same one comes again.
  PageState start;
  Show(start);
  Step();
  ASSERT_FALSE(Facts().QuestionRead);
  Show(Question(false));
  const WindowHandle dialog = Cover(OnScreen({40, 170, 300, 260}), "#32770");
  EXPECT_TRUE(Step().empty()) << "no reveal click while the text cannot be read";
  EXPECT_FALSE(Facts().QuestionRead);
  EXPECT_EQ(Problem(), "Game covered");
  fake_.RemoveWindow(dialog);
  EXPECT_EQ(Step(), std::vector<int>{kTargetShowChoices});
  EXPECT_TRUE(Facts().QuestionRead);
  EXPECT_EQ(Facts().LookupResult.entry, 0);
}

}  // namespace
}  // namespace vm::practice

// The answer boxes as the question step ranks them: by the count of dark text pixels.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "image/pixel_tests.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/palette.h"
#include "tests/practice/board_reader.h"

namespace vm::practice {
namespace {

using Counts4 = std::array<int32_t, 4>;

PageState QuestionPage(const std::array<std::string, 4>& answers, bool shown, int32_t marked = -1,
                       int32_t wrong = -1) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which of these is a prime number?";
  s.answers = answers;
  s.choices_shown = shown;
  s.marked_box = marked;
  s.wrong_pick = wrong;
  return s;
}

// The reader reads the question while the choices are hidden and measures the boxes once they
// show; the caller's reader is left as it measured them.
Counts4 ReaderCounts(const std::array<std::string, 4>& answers, test::Reader& reader) {
  reader.ReadUntil(test::CaptureOf(RenderPage(QuestionPage(answers, false))), kModeQuestion);
  EXPECT_TRUE(reader.Question().QuestionRead);
  reader.Read(test::CaptureOf(RenderPage(QuestionPage(answers, true))));
  const std::vector<int>& counts = reader.Question().AnswerCounts;
  if (!reader.Question().CountsTaken || counts.size() != 4) {
    ADD_FAILURE() << "the reader took no counts of the four boxes";
    return {-1, -1, -1, -1};
  }
  return {counts[0], counts[1], counts[2], counts[3]};
}

Counts4 Counts(const std::array<std::string, 4>& answers) {
  test::Reader reader;
  return ReaderCounts(answers, reader);
}

TEST(AnswerBoxes, SameTextCountsTheSameInEveryBox) {
  const std::array<std::string, 4> same = {"Jupiter", "Jupiter", "Jupiter", "Jupiter"};
  const std::array<int32_t, 4> counts = Counts(same);
  EXPECT_GT(counts[0], 0);
  for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(counts[i], counts[0]) << i;
  // Long answers wrap onto two lines, the same way in every box.
  const std::string long_answer = "The Treaty of Westphalia and the Peace of Augsburg";
  const std::array<int32_t, 4> wrapped =
      Counts({long_answer, long_answer, long_answer, long_answer});
  for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(wrapped[i], wrapped[0]) << i;
}

TEST(AnswerBoxes, CountsFollowTheTextNotThePosition) {
  const std::array<int32_t, 4> a = Counts({"7", "Eleven", "Twenty-one", "Nine hundred and one"});
  const std::array<int32_t, 4> b = Counts({"Nine hundred and one", "Twenty-one", "Eleven", "7"});
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[3 - i]) << i;
  EXPECT_LT(a[0], a[1]);
  EXPECT_LT(a[1], a[2]);
  EXPECT_LT(a[2], a[3]);
}

// The reader never measures a marked page, so what a mark does to the boxes is counted here
// with the reader's colour test over the reader's boxes; that this count is the reader's is
// checked on the unmarked page first.
constexpr int32_t kAnswerTextTolerance = 75;

Counts4 CountedOnPage(const PageState& state, const std::vector<Rect>& boxes) {
  const ImageBuffer capture = test::CaptureOf(RenderPage(state));
  Counts4 counts{};
  for (size_t i = 0; i < counts.size() && i < boxes.size(); ++i) {
    counts[i] = CountColourPixels(capture, kAnswerText, boxes[i], kAnswerTextTolerance);
  }
  return counts;
}

TEST(AnswerBoxes, MarkersDoNotChangeTheCounts) {
  const std::array<std::string, 4> answers = {"Paris", "Lyon", "Marseille", "Nice"};
  test::Reader reader;
  const Counts4 read = ReaderCounts(answers, reader);
  const std::vector<Rect> boxes = reader.Question().AnswerRects;
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(CountedOnPage(QuestionPage(answers, true), boxes), read);
  struct Marks {
    int32_t marked;
    int32_t wrong;
  };
  for (const Marks m : {Marks{2, 1}, Marks{0, -1}}) {
    const PageState marked = QuestionPage(answers, true, m.marked, m.wrong);
    EXPECT_EQ(CountedOnPage(marked, boxes), read) << m.marked << " " << m.wrong;
    reader.Read(test::CaptureOf(RenderPage(marked)));
    EXPECT_EQ(reader.screen->LastMarkedBox(), m.marked);
  }
}

TEST(AnswerBoxes, OverlongAnswersStayInsideTheirBox) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which is the longest?";
  s.choices_shown = true;
  s.answers = {"A", "B", "C", "D"};
  const ImageBuffer short_page = RenderPage(s);
  s.answers[1] = "Pneumonoultramicroscopicsilicovolcanoconiosis and floccinaucinihilipilification";
  s.answers[2] = "Supercalifragilisticexpialidociousnessfulnessly";
  const ImageBuffer long_page = RenderPage(s);
  const Rect one = AnswerBoxRect(1), two = AnswerBoxRect(2);
  auto in = [](const Rect& r, int32_t x, int32_t y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
  };
  int32_t changed_outside = 0;
  for (int32_t y = 0; y < kPageHeight; ++y) {
    for (int32_t x = 0; x < kPageWidth; ++x) {
      if (in(one, x, y) || in(two, x, y)) continue;
      changed_outside += short_page.PixelAt(x, y) != long_page.PixelAt(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(changed_outside, 0);
}

}  // namespace
}  // namespace vm::practice

// The answer boxes as the question step ranks them: by the count of dark text pixels.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/window_frame.h"
#include "tests/practice/reader_model.h"

namespace vm::practice {
namespace {

std::array<int32_t, 4> Counts(const std::array<std::string, 4>& answers, int32_t marked = -1,
                              int32_t wrong = -1) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = "Which of these is a prime number?";
  s.answers = answers;
  s.choices_shown = true;
  s.marked_box = marked;
  s.wrong_pick = wrong;
  const WindowFrame frame;
  const ImageBuffer window = RenderWindow(RenderPage(s), frame);
  return test::ReadQuestionColours(
             window, {kLeftLocator.x + frame.content.x, kLeftLocator.y + frame.content.y})
      .dark_counts;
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

TEST(AnswerBoxes, MarkersDoNotChangeTheCounts) {
  const std::array<std::string, 4> answers = {"Paris", "Lyon", "Marseille", "Nice"};
  EXPECT_EQ(Counts(answers, 2, 1), Counts(answers));
  EXPECT_EQ(Counts(answers, 0, -1), Counts(answers));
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

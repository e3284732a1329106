// The question card measured the way the question step measures it: the signature must
// follow the text alone and tell questions apart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/question_text.h"
#include "practice/render/window_frame.h"
#include "tests/practice/reader_model.h"

namespace vm::practice {
namespace {

const std::vector<std::string>& SampleQuestions() {
  static const std::vector<std::string> questions = {
      "Who painted the Mona Lisa?",
      "What is 12 x 12?",
      "Which river flows through the city of Vienna?",
      "In which year did the first person walk on the Moon?",
      "Which element has the chemical symbol Fe, and what is its atomic number?",
      "What do you call a group of crows, a murder or a parliament?",
      "Which composer wrote \"The Four Seasons\", a set of violin concertos first published "
      "in Amsterdam in 1725?",
      "How many players are on the field for one team in a game of association football, "
      "goalkeeper included, at the start of a match that is played under the usual rules?",
      "Pi?",
      "Which of these islands is the largest: Greenland, New Guinea, Borneo or Madagascar?",
      "Qu'est-ce que c'est, Zürich or Genève?",
      "Which animal is known as the ship of the desert?",
      "Which bird is known for mimicking human speech?",
      "Who wrote War and Peace?",
      "Who wrote Moby-Dick?",
  };
  return questions;
}

PageState Question(const std::string& text) {
  PageState s;
  s.screen = Screen::kQuestion;
  s.question = text;
  s.answers = {"One", "Two", "Three", "Four"};
  return s;
}

std::string ExpectedSignature(const QuestionText& text) {
  std::string signature =
      std::to_string(text.lines.size()) + ":" + std::to_string(text.WordCount());
  for (const QuestionLine& line : text.lines) {
    for (const QuestionWord& word : line.words) signature += ":" + std::to_string(word.DarkWidth());
  }
  return signature;
}

std::string SignatureOf(const PageState& state) {
  const WindowFrame frame;
  const ImageBuffer window = RenderWindow(RenderPage(state), frame);
  return test::MeasureSignature(
      window, {kLeftLocator.x + frame.content.x, kLeftLocator.y + frame.content.y});
}

TEST(QuestionText, MeasuresToItsLayoutWordForWord) {
  for (const std::string& question : SampleQuestions()) {
    const QuestionText layout = LayoutQuestion(question);
    ASSERT_GE(layout.lines.size(), 1u) << question;
    ASSERT_LE(layout.lines.size(), 4u) << question;
    // Every word of the text is a word of the measure.
    size_t spaces = 0;
    for (size_t i = 0; i < question.size(); ++i) spaces += question[i] == ' ' ? 1 : 0;
    EXPECT_EQ(layout.WordCount(), static_cast<int32_t>(spaces + 1)) << question;
    EXPECT_EQ(SignatureOf(Question(question)), ExpectedSignature(layout)) << question;
  }
}

TEST(QuestionText, SignatureDependsOnTheTextOnly) {
  const std::string text = SampleQuestions()[3];
  const std::string plain = SignatureOf(Question(text));
  PageState other = Question(text);
  other.category = 5;
  other.score = 9;
  other.question_number = 10;
  other.daily = true;
  other.answers = {"1969", "1971", "1959", "1966"};
  EXPECT_EQ(SignatureOf(other), plain);
  other.choices_shown = true;
  EXPECT_EQ(SignatureOf(other), plain);
  other.marked_box = 0;
  other.wrong_pick = 2;
  EXPECT_EQ(SignatureOf(other), plain);
}

TEST(QuestionText, DifferentQuestionsGiveDifferentSignatures) {
  std::set<std::string> seen;
  for (const std::string& question : SampleQuestions()) {
    const std::string signature = SignatureOf(Question(question));
    EXPECT_TRUE(seen.insert(signature).second) << question << " " << signature;
  }
}

TEST(QuestionText, OverlongTextStillMeasuresFourLines) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Extraordinarily ";
  const QuestionText layout = LayoutQuestion(text);
  EXPECT_EQ(layout.lines.size(), 4u);
  const std::string signature = SignatureOf(Question(text));
  EXPECT_EQ(signature.substr(0, 2), "4:");
}

TEST(QuestionText, EmptyQuestionHasNoLines) {
  EXPECT_TRUE(LayoutQuestion("").lines.empty());
  EXPECT_EQ(SignatureOf(Question("   ")), "0:0");
}

}  // namespace
}  // namespace vm::practice

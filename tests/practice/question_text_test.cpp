// The question card measured the way the question step measures it: the signature must
// follow the text alone and tell questions apart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"
#include "practice/render/question_text.h"
#include "tests/practice/board_reader.h"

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

// The signature the reader takes of the question, which it reads while the choices are hidden.
std::string SignatureOf(const PageState& state) {
  test::Reader reader;
  reader.ReadUntil(test::CaptureOf(RenderPage(state)), kModeQuestion);
  EXPECT_TRUE(reader.Question().QuestionRead) << state.question;
  return reader.Question().QuestionSignature;
}

// The reader's lines and words of the question card, however the page stands.
std::vector<Rect> TextMeasureOf(const PageState& state) {
  const ImageBuffer capture = test::CaptureOf(RenderPage(state));
  test::Reader reader;
  reader.ReadUntil(capture, kModeQuestion);
  EXPECT_EQ(reader.Kept().ScreenMode, kModeQuestion) << state.question;
  std::vector<Rect> lines;
  reader.screen->MeasureLines(capture, OffsetFrom(reader.screen->Origin(), kQuestionTextOffset),
                              lines);
  std::vector<Rect> measure = lines;
  for (const Rect& line : lines) reader.screen->MeasureWords(capture, line, measure);
  return measure;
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
  const PageState plain = Question(text);
  const std::string signature = SignatureOf(plain);
  const std::vector<Rect> measure = TextMeasureOf(plain);
  ASSERT_FALSE(measure.empty());
  PageState other = Question(text);
  other.category = 5;
  other.score = 9;
  other.question_number = 10;
  other.daily = true;
  other.answers = {"1969", "1971", "1959", "1966"};
  EXPECT_EQ(SignatureOf(other), signature);
  EXPECT_EQ(TextMeasureOf(other), measure);
  // The reader takes the signature before the choices show; what it would measure of the card
  // stays the same afterwards too.
  other.choices_shown = true;
  EXPECT_EQ(TextMeasureOf(other), measure);
  other.marked_box = 0;
  other.wrong_pick = 2;
  EXPECT_EQ(TextMeasureOf(other), measure);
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

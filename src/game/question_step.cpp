#include <algorithm>
#include <cstdio>

#include "game/captured_window.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "game/question_store.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

constexpr Colour kMarkerGreen = MakeColour(0x00, 0xDB, 0x38);
constexpr Colour kAnswerText = MakeColour(0x28, 0x28, 0x28);

}  // namespace

int GameScreen::MarkedBox() {
  int marked = -1;
  for (int i = 0; i < kAnswerCount; ++i) {
    const Rect r = MovedDown(FromOrigin(kAnswerMarkerOffset), kAnswerStep[i]);
    if (CountColourPixels(WindowCapture, kMarkerGreen, r, 35) >= 100) marked = i;
  }
  return marked;
}

void GameScreen::ReadQuestion() {
  QuestionRead = true;
  std::vector<Rect> lines;
  std::vector<Rect> words;
  const int line_count = MeasureLines(FromOrigin(kQuestionTextOffset), lines);
  int word_count = 0;
  for (const Rect& line : lines) word_count += MeasureWords(line, words);
  QuestionSignature = std::to_string(line_count) + ":" + std::to_string(word_count);
  for (const Rect& word : words) QuestionSignature += ":" + std::to_string(RectWidth(word));
  LookupResult = Questions.Find(Questions.Learned(), QuestionSignature, 3);
  if (LookupResult.entry == -1)
    LookupResult = Questions.Find(Questions.Core(), QuestionSignature, 3);
}

void GameScreen::MeasureAnswers() {
  CountsTaken = true;
  AnswerCounts.clear();
  for (int i = 0; i < kAnswerCount && i < static_cast<int>(AnswerRects.size()); ++i) {
    AnswerCounts.push_back(CountColourPixels(WindowCapture, kAnswerText, AnswerRects[i], 75));
  }
  // Fewest dark pixels first; equal counts keep their screen order.
  std::vector<int> order(AnswerCounts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return AnswerCounts[a] < AnswerCounts[b]; });
  SortedAnswerRects.clear();
  for (int i : order) SortedAnswerRects.push_back(AnswerRects[i]);
}

void GameScreen::LearnQuestion(int marked) {
  LearnedThisQuestion = true;
  const int value = AnswerCounts[marked];
  std::vector<int> sorted = AnswerCounts;
  std::sort(sorted.begin(), sorted.end());
  int rank = 0;
  for (int i = 0; i < static_cast<int>(sorted.size()); ++i) {
    if (sorted[i] == value) rank = i;
  }
  Questions.Learn(QuestionSignature + ";" + std::to_string(rank));
}

void GameScreen::QuestionStep() {
  const int marked = last_marked_ = MarkedBox();
  if (marked >= 0) {
    AnswerMarked = true;
    AnswerPoint = kNoAnswerPoint;  // nothing more to click on this question
  }
  ChoicesVisible =
      CountColourPixels(WindowCapture, 0xFFFFFF, FromOrigin(kChoicesFlagOffset), 35) >= 25;
  const bool button = TestQuestionButton();
  KeptScreenState[kTargetShowChoices] = button ? 'X' : '.';
  // The reveal button back over hidden choices after this question's choices were measured or
  // marked: a new question followed at once, with no other screen between to clear the old one.
  if (button && !ChoicesVisible && marked < 0 && (CountsTaken || AnswerMarked)) {
    ResetQuestionFlags();
    AnswerPoint = kNoAnswerPoint;
  }
  if (!QuestionRead && button) ReadQuestion();
  if (QuestionRead && marked < 0 && ChoicesVisible && !CountsTaken) MeasureAnswers();
  const bool measured = static_cast<int>(AnswerCounts.size()) == kAnswerCount;
  if (LookupResult.entry == -1 && QuestionRead && CountsTaken && marked >= 0 &&
      !LearnedThisQuestion && measured) {
    LearnQuestion(marked);
  }
  TakeAnswerAreaPicture();
}

}  // namespace vm

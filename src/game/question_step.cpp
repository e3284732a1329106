#include <algorithm>
#include <cstdio>

#include "game/answer_order.h"
#include "game/question_colours.h"
#include "game/question_line.h"
#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

constexpr Colour kMarkerGreen = MakeColour(0x00, 0xDB, 0x38);
constexpr Colour kAnswerText = MakeColour(0x28, 0x28, 0x28);

}  // namespace

int ScreenReader::MarkedBox(const ImageBuffer& capture) const {
  int marked = -1;
  for (int i = 0; i < kAnswerCount; ++i) {
    const Rect r = MovedDown(FromOrigin(kAnswerMarkerOffset), kAnswerStep[i]);
    // A marker under another window is not seen; the game marks one box only, so one seen
    // elsewhere still tells.
    if (!CoverOver(r) && CountColourPixels(capture, kMarkerGreen, r, 35) >= 100) marked = i;
  }
  return marked;
}

void ScreenReader::ReadQuestion(const ImageBuffer& capture) {
  QuestionFacts& q = question_;
  q.QuestionRead = true;
  std::vector<Rect> lines;
  std::vector<Rect> words;
  const int line_count = MeasureLines(capture, FromOrigin(kQuestionTextOffset), lines);
  int word_count = 0;
  for (const Rect& line : lines) word_count += MeasureWords(capture, line, words);
  q.QuestionSignature = std::to_string(line_count) + ":" + std::to_string(word_count);
  for (const Rect& word : words) q.QuestionSignature += ":" + std::to_string(RectWidth(word));
  q.LookupResult = store_.Find(store_.Learned(), q.QuestionSignature, kLookupTolerance);
  if (q.LookupResult.entry == -1)
    q.LookupResult = store_.Find(store_.Core(), q.QuestionSignature, kLookupTolerance);
}

void ScreenReader::MeasureAnswers(const ImageBuffer& capture) {
  QuestionFacts& q = question_;
  q.CountsTaken = true;
  q.AnswerCounts.clear();
  q.AnswerInks.clear();
  for (int i = 0; i < kAnswerCount && i < static_cast<int>(q.AnswerRects.size()); ++i) {
    q.AnswerCounts.push_back(CountColourPixels(capture, kAnswerText, q.AnswerRects[i], 75));
    q.AnswerInks.push_back(MeasureInk(capture, kAnswerText, q.AnswerRects[i], 75));
  }
  const std::vector<int> order =
      AnswerRankOrder(q.AnswerCounts, q.AnswerInks, q.LookupResult.rank, q.LookupResult.ink);
  q.SortedAnswerRects.clear();
  for (int i : order) q.SortedAnswerRects.push_back(q.AnswerRects[i]);
  const int rank = q.LookupResult.rank;
  q.StoredBox = q.LookupResult.entry >= 0 && rank >= 0 && rank < static_cast<int>(order.size())
                    ? order[static_cast<size_t>(rank)]
                    : -1;
}

void ScreenReader::LearnQuestion(int marked) {
  QuestionFacts& q = question_;
  q.LearnedThisQuestion = true;
  const LearnedAnswer answer = AnswerOfMarkedBox(q.AnswerCounts, q.AnswerInks, marked);
  store_.Learn(q.QuestionSignature + ";" + AnswerText(answer.rank, answer.ink));
}

// A known answer is learned again when the game marked another box than the one it put first
// (the new line comes last, so it wins the lookup), or to add the ink that tells it from its
// tie. Two questions of one signature would correct each other for ever: past a few
// corrections the last line stays.
bool ScreenReader::RelearnDue(int marked) const {
  const QuestionFacts& q = question_;
  const bool wrong = q.StoredBox != marked;
  const bool lacks_ink =
      TieLacksInk(q.AnswerCounts, q.LookupResult.rank, q.LookupResult.ink, marked);
  return (wrong || lacks_ink) && store_.Corrections(q.QuestionSignature) < kCorrectionsPerSignature;
}

void ScreenReader::LearnWhenDue(int marked) {
  const QuestionFacts& q = question_;
  const bool measured = static_cast<int>(q.AnswerCounts.size()) == kAnswerCount;
  if (!q.QuestionRead || !q.CountsTaken || marked < 0 || q.LearnedThisQuestion || !measured) return;
  if (q.LookupResult.entry == -1 || RelearnDue(marked)) LearnQuestion(marked);
}

void ScreenReader::QuestionStep(const ImageBuffer& capture, bool question_hidden) {
  QuestionFacts& q = question_;
  const int marked = last_marked_ = MarkedBox(capture);
  if (marked >= 0) {
    q.AnswerMarked = true;
    answer_point_void_ = true;  // nothing more to click on this question
  }
  if (question_hidden) {
    // What shows there is the other window: nothing is read, measured or offered to click
    // until it goes. A marker seen beside it still teaches from boxes measured before it came.
    covered_ = true;
    q.ChoicesVisible = false;
    answer_point_void_ = true;
    LearnWhenDue(marked);
    return;
  }
  q.ChoicesVisible = ChoicesFlagShows(capture, origin_);
  const bool button = kept_.KeptScreenState.Shows(kTargetShowChoices);
  // The reveal button back over hidden choices after this question's choices were measured or
  // marked: a new question followed at once, with no other screen between to clear the old one.
  if (button && !q.ChoicesVisible && marked < 0 && (q.CountsTaken || q.AnswerMarked)) {
    q.ResetQuestionFlags();
    answer_point_void_ = true;
  }
  if (!q.QuestionRead && button) ReadQuestion(capture);
  if (q.QuestionRead && marked < 0 && q.ChoicesVisible && !q.CountsTaken) MeasureAnswers(capture);
  LearnWhenDue(marked);
  kept_.AnswerAreaRect = FromOrigin(kAnswerAreaOffset);
  CropBitmap(capture, kept_.AnswerAreaRect, kept_.AnswerAreaPicture);
}

}  // namespace vm

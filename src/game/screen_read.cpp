#include "game/screen_reader.h"

#include <utility>

namespace vm {

ScreenState ScreenReader::Read(const ImageBuffer& capture, bool adjusted_browser,
                               const std::vector<Rect>& covers) {
  // The capture is one pixel larger than the window it was taken of.
  if (capture.Empty() ||
      !FindGameArea(capture, capture.Width() - 1, capture.Height() - 1, adjusted_browser)) {
    LoseGame();
    return {};
  }
  return ReadLocated(capture, covers);
}

// The state tests run before the question step, which goes on from the reveal button they
// found.
ScreenState ScreenReader::ReadLocated(const ImageBuffer& capture, const std::vector<Rect>& covers) {
  covers_ = covers;
  covered_ = false;
  kept_.KeptScreenState = {};
  const bool question = kept_.ScreenMode == kModeQuestion;
  const bool hidden = question && QuestionHidden();
  RunStateTests(capture, hidden);
  if (question) {
    QuestionStep(capture, hidden);
  } else {
    question_.ResetQuestionFlags();
  }
  NoteScreen();
  return kept_.KeptScreenState;
}

// Everything the question step measures: the text, the reveal button and its panel, the
// choices flag, the boxes and their markers.
bool ScreenReader::QuestionHidden() const {
  if (covers_.empty()) return false;
  for (const Rect& offset : {kQuestionTextOffset, kQuestionPanelOffset, kChoicesFlagOffset}) {
    if (Covered(FromOrigin(offset))) return true;
  }
  if (Covered(target_rects_[kTargetShowChoices])) return true;
  for (int i = 0; i < kAnswerCount; ++i) {
    if (Covered(MovedDown(FromOrigin(kAnswerBoxOffset), kAnswerStep[i])) ||
        Covered(MovedDown(FromOrigin(kAnswerMarkerOffset), kAnswerStep[i]))) {
      return true;
    }
  }
  return false;
}

void ScreenReader::NoteScreen() {
  const QuestionFacts& q = question_;
  ScreenKey key{kept_.KeptScreenState, q.QuestionSignature, q.QuestionRead,
                q.ChoicesVisible,      q.CountsTaken,       q.AnswerMarked};
  if (key == last_screen_) return;
  last_screen_ = std::move(key);
  ++screen_serial_;
}

void ScreenReader::LoseGame() {
  covered_ = false;
  question_.ResetQuestionFlags();
  answer_point_void_ = true;
}

void ScreenReader::ForgetGameArea(bool origin_too) {
  kept_.GameAreaLocated = false;
  // Where the page lay in the window no longer holds.
  kept_.PagePlaced = false;
  kept_.SweepStep = 0;
  kept_.PageMisses = 0;
  if (!origin_too) return;
  kept_.HomeIconFound = false;
  origin_ = {0, 0};
}

}  // namespace vm

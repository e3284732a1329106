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
  const std::optional<size_t> hidden_by = question ? QuestionHiddenBy() : std::nullopt;
  const bool hidden = hidden_by.has_value();
  covered_by_ = hidden_by.value_or(0);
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
std::optional<size_t> ScreenReader::QuestionHiddenBy() const {
  if (covers_.empty()) return std::nullopt;
  std::vector<Rect> measured;
  for (const Rect& offset : {kQuestionTextOffset, kQuestionPanelOffset, kChoicesFlagOffset}) {
    measured.push_back(FromOrigin(offset));
  }
  measured.push_back(target_rects_[kTargetShowChoices]);
  for (int i = 0; i < kAnswerCount; ++i) {
    measured.push_back(MovedDown(FromOrigin(kAnswerBoxOffset), kAnswerStep[i]));
    measured.push_back(MovedDown(FromOrigin(kAnswerMarkerOffset), kAnswerStep[i]));
  }
  for (const Rect& r : measured) {
    if (const std::optional<size_t> cover = CoverOver(r)) return cover;
  }
  return std::nullopt;
}

std::optional<size_t> ScreenReader::CoverOver(const Rect& r) const {
  for (size_t i = 0; i < covers_.size(); ++i) {
    if (RectsOverlap(covers_[i], r)) return i;
  }
  return std::nullopt;
}

std::string ScreenReader::CoveredProblem(const std::vector<std::string>& cover_titles) const {
  if (!covered_) return {};
  if (covered_by_ >= cover_titles.size() || cover_titles[covered_by_].empty()) {
    return "Game covered";
  }
  return "Game covered by " + cover_titles[covered_by_];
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

#include "game/screen_reader.h"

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

ScreenState ScreenReader::ReadLocated(const ImageBuffer& capture, const std::vector<Rect>& covers) {
  covers_ = covers;
  covered_ = false;
  kept_.KeptScreenState = {};
  if (kept_.ScreenMode == kModeQuestion) {
    QuestionStep(capture);
  } else {
    question_.ResetQuestionFlags();
  }
  RunStateTests(capture);
  TakeButtonPictures(capture);
  return kept_.KeptScreenState;
}

void ScreenReader::LoseGame() {
  covered_ = false;
  question_.ResetQuestionFlags();
  answer_point_void_ = true;
}

void ScreenReader::ForgetGameArea(bool origin_too) {
  kept_.GameAreaLocated = false;
  if (!origin_too) return;
  kept_.HomeIconFound = false;
  origin_ = {0, 0};
}

std::string ScreenReader::CoveredProblem() const {
  return covered_ ? "Game covered" : "";
}

}  // namespace vm

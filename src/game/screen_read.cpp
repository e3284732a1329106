#include "game/captured_window.h"
#include "game/game_screen.h"
#include "game/play_flags.h"
#include "game/question_store.h"

namespace vm {

GameScreen::GameScreen() = default;

GameScreen::~GameScreen() {
  SaveLearnedQuestions();
  WindowCapture.Clear();
}

std::string GameScreen::ReadLocatedScreen() {
  if (!state_started_) {
    ResetScreenState();
    state_started_ = true;
  }
  ResetScreenState();
  if (ScreenMode == kModeQuestion) {
    QuestionStep();
  } else {
    ResetQuestionFlags();
  }
  RunStateTests();
  TakeButtonPictures();
  return KeptScreenState;
}

std::string GameScreen::ReadCapture(bool adjusted_browser) {
  // The capture is one pixel larger than the window it was taken of.
  const int32_t w = WindowCapture.Width() - 1;
  const int32_t h = WindowCapture.Height() - 1;
  if (WindowCapture.Empty() || !FindGameArea(w, h, adjusted_browser)) {
    ResetQuestionFlags();
    AnswerPoint = kNoAnswerPoint;
    return InitialScreenState;
  }
  return ReadLocatedScreen();
}

bool GameScreen::LoadLearnedQuestions(const std::string& path) {
  return Questions.LoadLearnedQuestions(path);
}

bool GameScreen::LoadCoreQuestions(const std::string& path) {
  return Questions.LoadCoreQuestions(path);
}

bool GameScreen::SaveLearnedQuestions() {
  return Questions.SavePending();
}

std::string GameScreen::LearnedFileProblem() const {
  return Questions.LearnedFileProblem();
}

int GameScreen::GetLearnedCount() const {
  return Questions.GetLearnedCount();
}

}  // namespace vm

#include "game/captured_window.h"
#include "game/game_screen.h"
#include "image/pixel_tests.h"
#include "settings/settings.h"

namespace vm {
namespace {

constexpr int32_t kButtonTolerance = 55;

}  // namespace

bool GameScreen::ButtonTest(int index, PicturePair pictures, Point& match) {
  const Rect& rect = target_rects_[index];
  return FindTemplateApprox(WindowCapture, pictures.first, rect, match, 20, kButtonTolerance) ||
         FindTemplateApprox(WindowCapture, pictures.second, rect, match, 20, kButtonTolerance);
}

bool GameScreen::QuestionPanelReady() {
  return CountColourPixels(WindowCapture, MakeColour(0x0D, 0x0D, 0x28),
                           FromOrigin(kQuestionPanelOffset), 75) >= 950;
}

bool GameScreen::TestQuestionButton() {
  Point match;
  return ButtonTest(kTargetShowChoices, kShowChoicesPictures, match) && QuestionPanelReady();
}

void GameScreen::RunIntermissionTests() {
  Point m;
  if (ButtonTest(kTargetBreakContinue, kBreakContinuePictures, m)) {
    KeptScreenState[kTargetBreakContinue] = 'X';
    target_rects_[kTargetBreakContinue] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    ButtonPictures[kTargetBreakContinue].Clear();
  }
  if (ButtonTest(kTargetBackToGame, kBackToGamePictures, m)) {
    KeptScreenState[kTargetBackToGame] = 'X';
    target_rects_[kTargetBackToGame] = {m.x - 90, m.y - 15, m.x + 50, m.y + 15};
    ButtonPictures[kTargetBackToGame].Clear();
  } else if (ButtonTest(kTargetBackToGame, kContinueGamePictures, m)) {
    KeptScreenState[kTargetBackToGame] = 'X';
    target_rects_[kTargetBackToGame] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    ButtonPictures[kTargetBackToGame].Clear();
  }
}

void GameScreen::RunEndScreenTests() {
  Point m;
  target_rects_[kTargetPlayAgain] = target_rects_[kTargetOverMenu];
  if (ButtonTest(kTargetPlayAgain, kPlayAgainPictures, m)) KeptScreenState[kTargetPlayAgain] = 'X';
  if (KeptScreenState[kTargetPlayAgain] == '.') {
    target_rects_[kTargetPlayAgain] = target_rects_[kTargetOverContinue];
    if (ButtonTest(kTargetPlayAgain, kPlayAgainAltPictures, m)) {
      KeptScreenState[kTargetPlayAgain] = 'X';
    }
  }
  if (ButtonTest(kTargetRoundContinue, kRoundContinuePictures, m)) {
    KeptScreenState[kTargetRoundContinue] = 'X';
  }
  if (ButtonTest(kTargetRoundMenu, kRoundMenuPictures, m)) KeptScreenState[kTargetRoundMenu] = 'X';
}

void GameScreen::RunStateTests() {
  Point m;
  switch (ScreenMode) {
    case kModeBreak:
      RunIntermissionTests();
      break;
    case kModeRoundOver:
      RunEndScreenTests();
      break;
    case kModeStart:
      if (ButtonTest(kTargetPlay, kPlayPictures, m)) KeptScreenState[kTargetPlay] = 'X';
      if (ButtonTest(kTargetProceed, kProceedPictures, m)) KeptScreenState[kTargetProceed] = 'X';
      break;
    case kModeChooseGame:
      if (Settings.playmodes == 1) {
        if (ButtonTest(kTargetDaily, kDailyPictures, m)) KeptScreenState[kTargetDaily] = 'X';
      } else if (ButtonTest(kTargetSinglePlayer, kSinglePlayerPictures, m)) {
        KeptScreenState[kTargetSinglePlayer] = 'X';
      }
      break;
    default:  // the question step writes its own position; the house-icon mode has no tests
      break;
  }
}

void GameScreen::ResetScreenState() {
  KeptScreenState = InitialScreenState;
}

void GameScreen::TakeButtonPictures() {
  for (int i = 0; i < kTargetCount && i < static_cast<int>(KeptScreenState.size()); ++i) {
    if (KeptScreenState[i] == 'X' && ButtonPictures[i].Empty()) {
      CaptureRegion(game_window_, target_rects_[i], ButtonPictures[i]);
    }
  }
}

void GameScreen::TakeAnswerAreaPicture() {
  AnswerAreaRect = FromOrigin(kAnswerAreaOffset);
  CaptureRegion(game_window_, AnswerAreaRect, AnswerAreaPicture);
}

}  // namespace vm

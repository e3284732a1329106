#include "game/captured_window.h"
#include "game/game_screen.h"
#include "image/pixel_tests.h"
#include "settings/settings.h"

namespace vm {
namespace {

constexpr int32_t kButtonTolerance = 55;

}  // namespace

bool GameScreen::ButtonTest(int index, uint16_t first, uint16_t second, Point& match) {
  const Rect& rect = target_rects_[index];
  return FindTemplateApprox(WindowCapture, first, rect, match, 20, kButtonTolerance) ||
         FindTemplateApprox(WindowCapture, second, rect, match, 20, kButtonTolerance);
}

bool GameScreen::QuestionPanelReady() {
  return CountColourPixels(WindowCapture, MakeColour(0x0D, 0x0D, 0x28),
                           FromOrigin(432, 220, 587, 246), 75) >= 950;
}

bool GameScreen::TestQuestionButton() {
  Point match;
  return ButtonTest(7, 185, 186, match) && QuestionPanelReady();
}

void GameScreen::RunIntermissionTests() {
  Point m;
  if (ButtonTest(10, 987, 986, m)) {
    KeptScreenState[10] = 'X';
    target_rects_[10] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    ButtonPictures[10].Clear();
  }
  if (ButtonTest(11, 991, 992, m)) {
    KeptScreenState[11] = 'X';
    target_rects_[11] = {m.x - 90, m.y - 15, m.x + 50, m.y + 15};
    ButtonPictures[11].Clear();
  } else if (ButtonTest(11, 989, 990, m)) {
    KeptScreenState[11] = 'X';
    target_rects_[11] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    ButtonPictures[11].Clear();
  }
}

void GameScreen::RunEndScreenTests() {
  Point m;
  target_rects_[12] = target_rects_[6];
  if (ButtonTest(12, 188, 189, m)) KeptScreenState[12] = 'X';
  if (KeptScreenState[12] == '.') {
    target_rects_[12] = target_rects_[5];
    if (ButtonTest(12, 190, 191, m)) KeptScreenState[12] = 'X';
  }
  if (ButtonTest(4, 192, 193, m)) KeptScreenState[4] = 'X';
  if (ButtonTest(3, 194, 195, m)) KeptScreenState[3] = 'X';
}

void GameScreen::RunStateTests() {
  Point m;
  switch (ScreenMode) {
    case 8:
      RunIntermissionTests();
      break;
    case 1:
      RunEndScreenTests();
      break;
    case 3:
      if (ButtonTest(2, 196, 197, m)) KeptScreenState[2] = 'X';
      if (ButtonTest(8, 182, 183, m)) KeptScreenState[8] = 'X';
      break;
    case 4:
      if (Settings.playmodes == 1) {
        if (ButtonTest(1, 198, 199, m)) KeptScreenState[1] = 'X';
      } else if (ButtonTest(9, 178, 179, m)) {
        KeptScreenState[9] = 'X';
      }
      break;
    default:  // 5: the question step writes position 7; 7 has no tests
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
  AnswerAreaRect = FromOrigin(347, 6, 667, 439);
  CaptureRegion(game_window_, AnswerAreaRect, AnswerAreaPicture);
}

}  // namespace vm

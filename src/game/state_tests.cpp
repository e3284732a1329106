#include "game/question_colours.h"
#include "game/screen_reader.h"
#include "image/pixel_tests.h"

namespace vm {
namespace {

constexpr int32_t kButtonTolerance = 55;

}  // namespace

bool ScreenReader::ButtonTest(const ImageBuffer& capture, int index, PicturePair pictures,
                              Point& match) const {
  const Rect& rect = target_rects_[index];
  return FindTemplateApprox(capture, pictures_.Picture(pictures.first), rect, match, 20,
                            kButtonTolerance) ||
         FindTemplateApprox(capture, pictures_.Picture(pictures.second), rect, match, 20,
                            kButtonTolerance);
}

bool ScreenReader::RevealButtonShows(const ImageBuffer& capture) const {
  Point match;
  return ButtonTest(capture, kTargetShowChoices, kShowChoicesPictures, match) &&
         QuestionPanelShows(capture, origin_);
}

void ScreenReader::RunIntermissionTests(const ImageBuffer& capture) {
  Point m;
  if (ButtonTest(capture, kTargetBreakContinue, kBreakContinuePictures, m)) {
    kept_.KeptScreenState.Mark(kTargetBreakContinue);
    target_rects_[kTargetBreakContinue] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    kept_.ButtonPictures[kTargetBreakContinue].Clear();
  }
  if (ButtonTest(capture, kTargetBackToGame, kBackToGamePictures, m)) {
    kept_.KeptScreenState.Mark(kTargetBackToGame);
    target_rects_[kTargetBackToGame] = {m.x - 90, m.y - 15, m.x + 50, m.y + 15};
    kept_.ButtonPictures[kTargetBackToGame].Clear();
  } else if (ButtonTest(capture, kTargetBackToGame, kContinueGamePictures, m)) {
    kept_.KeptScreenState.Mark(kTargetBackToGame);
    target_rects_[kTargetBackToGame] = {m.x - 70, m.y - 15, m.x + 70, m.y + 15};
    kept_.ButtonPictures[kTargetBackToGame].Clear();
  }
}

void ScreenReader::RunEndScreenTests(const ImageBuffer& capture) {
  Point m;
  target_rects_[kTargetPlayAgain] = target_rects_[kTargetOverMenu];
  if (ButtonTest(capture, kTargetPlayAgain, kPlayAgainPictures, m))
    kept_.KeptScreenState.Mark(kTargetPlayAgain);
  if (!kept_.KeptScreenState.Shows(kTargetPlayAgain)) {
    target_rects_[kTargetPlayAgain] = target_rects_[kTargetOverContinue];
    if (ButtonTest(capture, kTargetPlayAgain, kPlayAgainAltPictures, m)) {
      kept_.KeptScreenState.Mark(kTargetPlayAgain);
    }
  }
  if (ButtonTest(capture, kTargetRoundContinue, kRoundContinuePictures, m)) {
    kept_.KeptScreenState.Mark(kTargetRoundContinue);
  }
  if (ButtonTest(capture, kTargetRoundMenu, kRoundMenuPictures, m))
    kept_.KeptScreenState.Mark(kTargetRoundMenu);
}

void ScreenReader::RunStateTests(const ImageBuffer& capture, bool question_hidden) {
  Point m;
  switch (kept_.ScreenMode) {
    case kModeQuestion:
      // What shows over a hidden question is the other window.
      if (!question_hidden)
        kept_.KeptScreenState.Mark(kTargetShowChoices, RevealButtonShows(capture));
      break;
    case kModeBreak:
      RunIntermissionTests(capture);
      break;
    case kModeRoundOver:
      RunEndScreenTests(capture);
      break;
    case kModeStart:
      if (ButtonTest(capture, kTargetPlay, kPlayPictures, m))
        kept_.KeptScreenState.Mark(kTargetPlay);
      if (ButtonTest(capture, kTargetProceed, kProceedPictures, m))
        kept_.KeptScreenState.Mark(kTargetProceed);
      break;
    case kModeChooseGame:
      if (playmodes_ == 1) {
        if (ButtonTest(capture, kTargetDaily, kDailyPictures, m))
          kept_.KeptScreenState.Mark(kTargetDaily);
      } else if (ButtonTest(capture, kTargetSinglePlayer, kSinglePlayerPictures, m)) {
        kept_.KeptScreenState.Mark(kTargetSinglePlayer);
      }
      break;
    default:  // the house-icon mode has no tests
      break;
  }
  TakeButtonPictures(capture);
}

void ScreenReader::TakeButtonPictures(const ImageBuffer& capture) {
  for (int i = 0; i < kTargetCount; ++i) {
    if (kept_.KeptScreenState.Shows(i) && kept_.ButtonPictures[i].Empty()) {
      CropBitmap(capture, target_rects_[i], kept_.ButtonPictures[i]);
    }
  }
}

}  // namespace vm

#include "game/question_colours.h"

#include "game/game_layout.h"
#include "image/pixel_tests.h"

namespace vm {

bool ChoicesFlagShows(const ImageBuffer& capture, Point origin) {
  return CountColourPixels(capture, kChoicesFlagColour, OffsetFrom(origin, kChoicesFlagOffset),
                           kChoicesFlagTolerance) >= kChoicesFlagPixels;
}

bool QuestionPanelShows(const ImageBuffer& capture, Point origin) {
  return CountColourPixels(capture, kQuestionPanelColour, OffsetFrom(origin, kQuestionPanelOffset),
                           kQuestionPanelTolerance) >= kQuestionPanelPixels;
}

}  // namespace vm

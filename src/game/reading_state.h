#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "game/question_line.h"
#include "game/question_list.h"
#include "game/screen_state.h"
#include "image/image_buffer.h"

namespace vm {

// What the reader keeps from one read of the game window to the next.
struct KeptReading {
  int ScreenMode = 0;  // a ScreenModeId: which locator found the game
  bool GameAreaLocated = false;
  bool HomeIconFound = false;
  Point HomeIconPoint;
  Point LocatorPoint;
  int SearchPhase = 0;  // 1..6 while the game is lost, 7 while it is tracked
  // In a window the page does not fill: where the page lies once its house icon was seen
  // (its top-left corner, window coordinates), which strip of the window the next read
  // sweeps for the icon while it is not known, and reads since the placed page last showed
  // its icon or a locator.
  bool PagePlaced = false;
  Point PageCorner;
  int SweepStep = 0;
  int PageMisses = 0;
  ScreenState KeptScreenState;  // the state being built
  std::array<ImageBuffer, kTargetCount> ButtonPictures;
  ImageBuffer AnswerAreaPicture;
  Rect AnswerAreaRect;
};

// What the reader knows of the question on screen. The flags and the lookup start afresh with
// every question; the rest is overwritten as the next question is read.
struct QuestionFacts {
  bool QuestionRead = false;
  bool CountsTaken = false;
  bool LearnedThisQuestion = false;
  bool ChoicesVisible = false;
  bool AnswerMarked = false;
  QuestionMatch LookupResult;
  std::string QuestionSignature;
  std::vector<int> AnswerCounts;
  // The layout of each box's dark text, screen order: what tells apart boxes of equal count.
  std::vector<AnswerInk> AnswerInks;
  std::vector<Rect> AnswerRects;  // the four answer boxes, top to bottom
  // In answer-rank order (AnswerRankOrder).
  std::vector<Rect> SortedAnswerRects;
  // The box (screen order) that the stored answer puts first; -1 when there is none.
  int StoredBox = -1;

  // A new question: all five flags false and no lookup result.
  void ResetQuestionFlags() {
    QuestionRead = CountsTaken = LearnedThisQuestion = ChoicesVisible = AnswerMarked = false;
    LookupResult = {};
    StoredBox = -1;
  }
};

}  // namespace vm

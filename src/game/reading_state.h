#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_layout.h"
#include "game/question_list.h"
#include "image/image_buffer.h"

namespace vm {

// What the reader keeps between reads; one instance each for the whole run.
extern int ScreenMode;  // a ScreenModeId: which locator found the game
extern bool GameAreaLocated;
extern bool HomeIconFound;
extern Point HomeIconPoint;
extern Point LocatorPoint;
extern int SearchPhase;                // 1..6 while the game is lost, 7 while it is tracked
extern std::vector<Rect> AnswerRects;  // the four answer boxes, top to bottom
extern std::string InitialScreenState;
extern std::string KeptScreenState;  // the state being built, kept between reads
extern std::array<ImageBuffer, kTargetCount> ButtonPictures;
extern ImageBuffer AnswerAreaPicture;
extern Rect AnswerAreaRect;

// Per question; cleared whenever the game is lost or leaves the question screen.
extern bool QuestionRead;
extern bool CountsTaken;
extern bool LearnedThisQuestion;
extern bool ChoicesVisible;
extern bool AnswerMarked;
extern QuestionMatch LookupResult;
extern std::string QuestionSignature;
extern std::vector<int> AnswerCounts;
extern std::vector<Rect> SortedAnswerRects;

// Fifteen '.', built once at start-up before the first read.
void BuildInitialScreenState();
// All five question flags false and no lookup result.
void ResetQuestionFlags();

}  // namespace vm

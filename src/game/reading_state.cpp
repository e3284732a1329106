#include "game/reading_state.h"

namespace vm {

int ScreenMode = 0;
bool GameAreaLocated = false;
bool HomeIconFound = false;
Point HomeIconPoint;
Point LocatorPoint;
int SearchPhase = 0;
std::vector<Rect> AnswerRects;
std::string InitialScreenState;
std::string KeptScreenState;
std::array<ImageBuffer, kTargetCount> ButtonPictures;
ImageBuffer AnswerAreaPicture;
Rect AnswerAreaRect;

bool QuestionRead = false;
bool CountsTaken = false;
bool LearnedThisQuestion = false;
bool ChoicesVisible = false;
bool AnswerMarked = false;
QuestionMatch LookupResult;
std::string QuestionSignature;
std::vector<int> AnswerCounts;
std::vector<Rect> SortedAnswerRects;

void BuildInitialScreenState() {
  InitialScreenState.assign(kTargetCount, '.');
}

void ResetQuestionFlags() {
  QuestionRead = false;
  CountsTaken = false;
  LearnedThisQuestion = false;
  ChoicesVisible = false;
  AnswerMarked = false;
  LookupResult = {};
}

}  // namespace vm

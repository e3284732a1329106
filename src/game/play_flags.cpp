#include "game/play_flags.h"

namespace vm {

bool AutoPlayOn = false;
bool SinglePlay = false;
std::atomic<Point> AnswerPoint{kNoAnswerPoint};
std::atomic<bool> DecisionBusy{false};
bool ForceRedecide = false;

}  // namespace vm

#pragma once

#include <atomic>

#include "image/geometry.h"

namespace vm {

// Program-wide play flags, read and written directly by the play cycle, the decision and the
// reader. Only AnswerPoint and DecisionBusy are shared with the decision worker thread.
extern bool AutoPlayOn;
extern bool SinglePlay;
extern std::atomic<Point> AnswerPoint;  // game coordinates; valid when both are above -1
extern std::atomic<bool> DecisionBusy;
extern bool ForceRedecide;

inline constexpr Point kNoAnswerPoint{-1, -1};

}  // namespace vm

#pragma once

#include <atomic>

#include "image/geometry.h"

namespace vm {

inline constexpr Point kNoAnswerPoint{-1, -1};

// How the program plays, for one run. Only AnswerPoint and DecisionBusy are shared with the
// decision worker thread.
struct PlayFlags {
  bool AutoPlayOn = false;
  bool SinglePlay = false;
  std::atomic<Point> AnswerPoint{kNoAnswerPoint};  // game coordinates
  std::atomic<bool> DecisionBusy{false};
  bool ForceRedecide = false;

  // Valid when both coordinates are above -1.
  bool AnswerPointValid() const {
    const Point p = AnswerPoint;
    return p.x > -1 && p.y > -1;
  }
};

}  // namespace vm

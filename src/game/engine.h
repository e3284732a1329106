#pragma once

#include <string>
#include <vector>

#include "game/game_layout.h"

namespace vm {

// The answer box at AnswerPoint rather than a target rectangle.
inline constexpr int kAnswerTarget = kTargetAnswer;

// Decides what to click next on the screen the reader saw.
class Engine {
 public:
  Engine();
  virtual ~Engine() = default;

  // Empty, {i} for the first present button i (0..12), or {kAnswerTarget}. May start the
  // decision worker when there is nothing to click.
  std::vector<int> ChooseTargets(const std::string& state);
};

// Starts the decision worker; false when it could not be started. A detached thread unless a
// test puts a launcher of its own here (for instance one that runs the work at once).
using WorkerLauncher = bool (*)(void (*work)());
extern WorkerLauncher LaunchDecisionWorker;
bool LaunchDetachedThread(void (*work)());

// The screen state the worker was last started for, and the last one seen while it was idle.
extern std::string DecidedState;
extern std::string PendingState;

}  // namespace vm

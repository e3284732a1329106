#include "game/engine.h"

#include <system_error>
#include <thread>

#include "game/play_flags.h"
#include "game/reading_state.h"
#include "platform/random.h"
#include "platform/window_geometry.h"

namespace vm {

std::string DecidedState;
std::string PendingState;

bool LaunchDetachedThread(void (*work)()) {
  try {
    std::thread(work).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

WorkerLauncher LaunchDecisionWorker = LaunchDetachedThread;

namespace {

// The worker's whole job: drop any answer point and say it is done. The store of AnswerPoint
// happens before DecisionBusy clears (sequentially consistent atomics), so a reader that sees
// the worker idle also sees the cleared point.
void DecisionWorker() {
  AnswerPoint = kNoAnswerPoint;
  DecisionBusy = false;
}

void StartWorker() {
  DecidedState = PendingState;
  AnswerPoint = kNoAnswerPoint;
  DecisionBusy = true;
  if (!LaunchDecisionWorker(DecisionWorker)) DecisionBusy = false;
}

bool CanGuess() {
  return ChoicesVisible && !AnswerRects.empty() && !LearnedThisQuestion && !AnswerMarked;
}

// A stored rank outside the boxes selects nothing: the question is then answered as unknown.
bool CanAnswerFromStore() {
  return ChoicesVisible && !SortedAnswerRects.empty() && !AnswerMarked && LookupResult.rank >= 0 &&
         LookupResult.rank < static_cast<int>(SortedAnswerRects.size());
}

}  // namespace

Engine::Engine() {
  AnswerPoint = kNoAnswerPoint;
}

std::vector<int> Engine::ChooseTargets(const std::string& state) {
  if (!DecisionBusy) PendingState = state;
  bool changed = DecidedState != PendingState;
  if (ForceRedecide) {
    changed = true;
    ForceRedecide = false;
  }
  for (int i = 0; i <= kLastTestedTarget && i < static_cast<int>(state.size()); ++i) {
    if (state[i] == 'X') {
      DecidedState.clear();
      AnswerPoint = kNoAnswerPoint;
      return {i};
    }
  }
  const bool known = LookupResult.entry != -1;
  if (known && CanAnswerFromStore()) {
    AnswerPoint = RectCenter(SortedAnswerRects[LookupResult.rank]);
    return {kAnswerTarget};
  }
  if (!known && CanGuess()) {
    const int r = NextRandom() % static_cast<int>(AnswerRects.size());
    AnswerPoint = RectCenter(AnswerRects[r]);
    return {kAnswerTarget};
  }
  if (!DecisionBusy && changed) StartWorker();
  const Point p = AnswerPoint;
  if (p.x > -1 && p.y > -1) return {kAnswerTarget};
  return {};
}

}  // namespace vm

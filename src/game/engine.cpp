#include "game/engine.h"

#include <system_error>

#include "game/play_flags.h"
#include "game/reading_state.h"
#include "image/geometry.h"
#include "platform/random.h"

namespace vm {
namespace {

bool CanGuess(const QuestionFacts& q) {
  return q.ChoicesVisible && !q.AnswerRects.empty() && !q.LearnedThisQuestion && !q.AnswerMarked;
}

// A stored rank outside the boxes selects nothing: the question is then answered as unknown.
bool CanAnswerFromStore(const QuestionFacts& q) {
  return q.ChoicesVisible && !q.SortedAnswerRects.empty() && !q.AnswerMarked &&
         q.LookupResult.rank >= 0 &&
         q.LookupResult.rank < static_cast<int>(q.SortedAnswerRects.size());
}

}  // namespace

Engine::Engine(PlayFlags& flags, Random& random) : flags_(flags), random_(random) {
  flags_.AnswerPoint = kNoAnswerPoint;
  launcher_ = [this](std::function<void()> work) { return LaunchOnThread(std::move(work)); };
}

Engine::~Engine() {
  if (worker_.joinable()) worker_.join();
}

// The worker of the last launch cleared DecisionBusy as its last step before a new one can
// start, so the join does not wait.
bool Engine::LaunchOnThread(std::function<void()> work) {
  if (worker_.joinable()) worker_.join();
  try {
    worker_ = std::thread(std::move(work));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

// The worker's whole job: drop any answer point and say it is done. The store of AnswerPoint
// happens before DecisionBusy clears (sequentially consistent atomics), so a reader that sees
// the worker idle also sees the cleared point.
void Engine::StartWorker() {
  DecidedState = PendingState;
  flags_.AnswerPoint = kNoAnswerPoint;
  flags_.DecisionBusy = true;
  PlayFlags& flags = flags_;
  const bool started = launcher_([&flags] {
    flags.AnswerPoint = kNoAnswerPoint;
    flags.DecisionBusy = false;
  });
  if (!started) flags_.DecisionBusy = false;
}

std::vector<int> Engine::ChooseTargets(const ScreenState& state, const QuestionFacts& q) {
  if (!flags_.DecisionBusy) PendingState = state;
  bool changed = DecidedState != PendingState;
  if (flags_.ForceRedecide) {
    changed = true;
    flags_.ForceRedecide = false;
  }
  for (int i = 0; i <= kLastTestedTarget; ++i) {
    if (state.Shows(i)) {
      DecidedState.reset();
      flags_.AnswerPoint = kNoAnswerPoint;
      return {i};
    }
  }
  const bool known = q.LookupResult.entry != -1;
  if (known && CanAnswerFromStore(q)) {
    flags_.AnswerPoint = RectCenter(q.SortedAnswerRects[q.LookupResult.rank]);
    return {kAnswerTarget};
  }
  if (!known && CanGuess(q)) {
    const int r = random_.Next() % static_cast<int>(q.AnswerRects.size());
    flags_.AnswerPoint = RectCenter(q.AnswerRects[r]);
    return {kAnswerTarget};
  }
  if (!flags_.DecisionBusy && changed) StartWorker();
  if (flags_.AnswerPointValid()) return {kAnswerTarget};
  return {};
}

}  // namespace vm

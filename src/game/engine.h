#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/game_layout.h"
#include "game/screen_state.h"
#include "platform/random.h"

namespace vm {

struct PlayFlags;
struct QuestionFacts;

// The answer box at AnswerPoint rather than a target rectangle.
inline constexpr int kAnswerTarget = kTargetAnswer;

// Starts the decision worker's work; false when it could not be started.
using WorkerLauncher = std::function<bool(std::function<void()>)>;

// Decides what to click next on the screen the reader saw.
class Engine {
 public:
  // random: the run's generator, drawn from for guesses.
  Engine(PlayFlags& flags, Random& random);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Empty, {i} for the first present button i (0..12), or {kAnswerTarget} with AnswerPoint
  // set. May start the decision worker when there is nothing to click.
  std::vector<int> ChooseTargets(const ScreenState& state, const QuestionFacts& question);

  // A test may run the work its own way (for instance at once) instead of on a thread.
  void SetWorkerLauncher(WorkerLauncher launcher) { launcher_ = std::move(launcher); }

  // The screen state the worker was last started for (none after a button was chosen), and
  // the last one seen while it was idle.
  std::optional<ScreenState> DecidedState;
  ScreenState PendingState;

 private:
  void StartWorker();
  bool LaunchOnThread(std::function<void()> work);

  PlayFlags& flags_;
  Random& random_;
  WorkerLauncher launcher_;
  std::thread worker_;
};

}  // namespace vm

#include "app/headless_run.h"

#include <string>
#include <utility>

#include "app/play_cycle.h"
#include "app/run_goals.h"
#include "app/system_clock.h"
#include "game/game_screen.h"

namespace vm {
namespace {

constexpr uint32_t kLoopCapMs = 100;  // the limits are looked at this often at least
constexpr uint32_t kSecondMs = 1000;

}  // namespace

HeadlessRun::HeadlessRun(Platform& platform, GameScreen& screen, Engine& engine,
                         HeadlessOptions options, ConsoleLines out)
    : platform_(platform),
      screen_(screen),
      engine_(engine),
      options_(std::move(options)),
      out_(std::move(out)) {}

void HeadlessRun::OnTimer(int id) {
  if (cycle_ != nullptr) cycle_->OnTimer(id);
}

int HeadlessRun::Run(HeadlessTimers& timers, const std::function<bool()>& stop) {
  ConsoleView view(out_);
  SystemClock clock;
  PlayCycle play(screen_, engine_, timers.Timers(), view, clock);
  cycle_ = &play;
  play.Start();
  const uint32_t start = platform_.TickCount();
  int status = 0;
  while (!stop()) {
    if (AutoPlayDue(options_.autoplay, screen_)) play.ToggleAutoPlay();
    view.Note("refused", screen_.Actions().LastClickRefusal());
    view.Note("scale", screen_.Tracker().DisplayScaleProblem());
    if (const std::optional<int> limit = LimitReached(play, start)) {
      status = *limit;
      break;
    }
    timers.WaitAndRun(kLoopCapMs);
  }
  screen_.Flags().AutoPlayOn = false;
  cycle_ = nullptr;
  out_("[learned] " + std::to_string(screen_.Store().GetLearnedCount()) + " lines");
  return status;
}

std::optional<int> HeadlessRun::LimitReached(const PlayCycle& play, uint32_t start) const {
  if (GamesDone(options_.games, play.GamesCount)) return 0;
  if (options_.seconds > 0 &&
      platform_.TickCount() - start >= static_cast<uint32_t>(options_.seconds) * kSecondMs) {
    return options_.games > 0 ? 1 : 0;  // asked for games and did not see them all
  }
  return std::nullopt;
}

}  // namespace vm

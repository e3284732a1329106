#include "app/loop_timer_service.h"

#include <algorithm>
#include <vector>

namespace vm {
namespace {

// Whether tick a is at or after tick b, across the wrap of the 32-bit counter.
bool Reached(uint32_t a, uint32_t b) {
  return static_cast<int32_t>(a - b) >= 0;
}

}  // namespace

LoopTimerService::LoopTimerService(std::function<uint32_t()> now_ms, std::function<void(int)> fire)
    : now_(std::move(now_ms)), fire_(std::move(fire)) {}

void LoopTimerService::Arm(int id, uint32_t period_ms) {
  timers_[id] = {period_ms, now_() + period_ms};
}

void LoopTimerService::Stop(int id) {
  timers_.erase(id);
}

void LoopTimerService::RunDue() {
  const uint32_t now = now_();
  std::vector<int> due;
  for (auto& [id, timer] : timers_) {
    if (!Reached(now, timer.due)) continue;
    due.push_back(id);
    timer.due = now + std::max<uint32_t>(timer.period, 1);
  }
  for (int id : due) {
    // A tick before may have stopped this one.
    if (timers_.count(id) != 0) fire_(id);
  }
}

uint32_t LoopTimerService::WaitMs(uint32_t cap) const {
  const uint32_t now = now_();
  uint32_t wait = cap;
  for (const auto& [id, timer] : timers_) {
    wait = Reached(now, timer.due) ? 0 : std::min(wait, timer.due - now);
  }
  return wait;
}

}  // namespace vm

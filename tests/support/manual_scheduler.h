#pragma once

#include <functional>
#include <map>

#include "app/timer_service.h"
#include "platform/fake_platform.h"

namespace vm::test {

// Window timers on the fake clock: re-arming restarts, one pending tick per id, a late tick is
// delivered once, and ticks also arrive inside waits that pump events (nesting).
class ManualScheduler : public TimerService {
 public:
  explicit ManualScheduler(FakePlatform& platform) : platform_(platform) {}

  std::function<void(int)> on_tick;

  void Arm(int id, uint32_t period_ms) override {
    timers_[id] = {period_ms, platform_.tick + period_ms, true};
  }
  void Stop(int id) override { timers_[id].armed = false; }

  bool Armed(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.armed;
  }
  uint32_t Period(int id) const { return timers_.at(id).period; }

  // Delivers the earliest tick that is due now; false when none is.
  bool DeliverDue() {
    int id = 0;
    if (!Earliest(platform_.tick, id)) return false;
    Timer& t = timers_[id];
    t.due = platform_.tick + t.period;  // the next one a period after this delivery
    if (on_tick) on_tick(id);
    return true;
  }

  // Moves the clock forward, delivering every tick that falls due on the way.
  void Advance(uint32_t ms) {
    const uint32_t end = platform_.tick + ms;
    for (;;) {
      int id = 0;
      if (!Earliest(end, id)) break;
      const uint32_t due = timers_[id].due;
      if (static_cast<int32_t>(due - platform_.tick) > 0) platform_.tick = due;
      DeliverDue();
    }
    if (static_cast<int32_t>(end - platform_.tick) > 0) platform_.tick = end;
  }

 private:
  struct Timer {
    uint32_t period = 0;
    uint32_t due = 0;
    bool armed = false;
  };

  bool Earliest(uint32_t limit, int& id) const {
    bool found = false;
    uint32_t best = 0;
    for (const auto& [timer_id, t] : timers_) {
      if (!t.armed || static_cast<int32_t>(limit - t.due) < 0) continue;
      if (!found || static_cast<int32_t>(t.due - best) < 0) {
        best = t.due;
        id = timer_id;
        found = true;
      }
    }
    return found;
  }

  FakePlatform& platform_;
  std::map<int, Timer> timers_;
};

// A fake system whose event pump also delivers the scheduler's due ticks.
class SchedulingPlatform : public FakePlatform {
 public:
  using FakePlatform::FakePlatform;
  ManualScheduler* scheduler = nullptr;
  bool DispatchNextEvent() override {
    if (scheduler != nullptr && scheduler->DeliverDue()) return true;
    return FakePlatform::DispatchNextEvent();
  }
};

}  // namespace vm::test

#pragma once

#include <functional>
#include <map>
#include <memory>

#include <wx/timer.h>

#include "app/timer_service.h"

namespace vm {

// The dialog's timers on wxTimer: each id is one repeating timer whose ticks come back on the
// main thread through fire(id). A tick of a stopped timer never arrives.
class WxTimerService : public TimerService {
 public:
  explicit WxTimerService(std::function<void(int)> fire);
  ~WxTimerService() override;

  void Arm(int id, uint32_t period_ms) override;
  void Stop(int id) override;
  void StopAll();
  bool IsRunning(int id) const;

 private:
  class IdTimer : public wxTimer {
   public:
    IdTimer(int id, const std::function<void(int)>& fire) : id_(id), fire_(fire) {}
    void Notify() override { fire_(id_); }

   private:
    int id_;
    const std::function<void(int)>& fire_;
  };

  std::function<void(int)> fire_;
  std::map<int, std::unique_ptr<IdTimer>> timers_;
};

}  // namespace vm

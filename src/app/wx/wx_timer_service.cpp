#include "app/wx/wx_timer_service.h"

namespace vm {

WxTimerService::WxTimerService(std::function<void(int)> fire) : fire_(std::move(fire)) {}

WxTimerService::~WxTimerService() {
  StopAll();
}

void WxTimerService::Arm(int id, uint32_t period_ms) {
  std::unique_ptr<IdTimer>& timer = timers_[id];
  if (!timer) timer = std::make_unique<IdTimer>(id, fire_);
  // wxTimer takes an int; the cycle's longest period (a play-time limit of 24 hours) fits.
  timer->Start(static_cast<int>(period_ms), wxTIMER_CONTINUOUS);
}

void WxTimerService::Stop(int id) {
  const auto found = timers_.find(id);
  if (found != timers_.end()) found->second->Stop();
}

void WxTimerService::StopAll() {
  for (auto& [id, timer] : timers_) timer->Stop();
}

bool WxTimerService::IsRunning(int id) const {
  const auto found = timers_.find(id);
  return found != timers_.end() && found->second->IsRunning();
}

}  // namespace vm

#include "platform/message_pump.h"

#include "platform/platform.h"

namespace vm {

namespace {

void PumpMessages(Platform& platform) {
  while (platform.DispatchNextEvent()) {
  }
}

}  // namespace

void PumpMessages() {
  PumpMessages(ActivePlatform());
}

void WaitPumping(uint32_t ms) {
  WaitPumping(ActivePlatform(), ms);
}

void WaitPumping(Platform& platform, uint32_t ms) {
  const uint32_t start = platform.TickCount();
  // Unsigned difference: right across the wrap of the 32-bit tick counter.
  while (platform.TickCount() - start < ms) {
    PumpMessages(platform);
    platform.Sleep(1);
  }
}

}  // namespace vm

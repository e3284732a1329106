#include "platform/message_pump.h"

#include "platform/platform.h"

namespace vm {

void PumpMessages() {
  Platform& platform = ActivePlatform();
  while (platform.DispatchNextEvent()) {
  }
}

void WaitPumping(uint32_t ms) {
  Platform& platform = ActivePlatform();
  const uint32_t start = platform.TickCount();
  // Unsigned difference: right across the wrap of the 32-bit tick counter.
  while (platform.TickCount() - start < ms) {
    PumpMessages();
    platform.Sleep(1);
  }
}

}  // namespace vm

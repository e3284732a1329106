#include "platform/message_pump.h"

namespace vm {

void WaitPumping(Platform& platform, uint32_t ms) {
  const uint32_t start = platform.TickCount();
  // Unsigned difference: right across the wrap of the 32-bit tick counter.
  while (platform.TickCount() - start < ms) {
    while (platform.DispatchNextEvent()) {
    }
    platform.Sleep(1);
  }
}

}  // namespace vm

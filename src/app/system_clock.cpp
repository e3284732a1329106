#include "app/system_clock.h"

#include <ctime>

namespace vm {

int64_t SystemClock::NowSeconds() {
  return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace vm

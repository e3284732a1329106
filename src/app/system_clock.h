#pragma once

#include <cstdint>

#include "app/play_cycle_view.h"

namespace vm {

// The play cycle's clock in every program: the system's calendar time.
class SystemClock : public WallClock {
 public:
  int64_t NowSeconds() override;
};

}  // namespace vm

#pragma once

#include <ctime>

namespace vm {

// The local calendar time of a moment, safe to call from any thread; false when the system
// cannot convert it.
bool LocalTime(std::time_t moment, std::tm& out);

}  // namespace vm

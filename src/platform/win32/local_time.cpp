#include "platform/local_time.h"

namespace vm {

bool LocalTime(std::time_t moment, std::tm& out) {
  return localtime_s(&out, &moment) == 0;
}

}  // namespace vm

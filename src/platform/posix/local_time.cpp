#include "platform/posix/posix_backend.h"

namespace vm {

bool LocalTime(std::time_t moment, std::tm& out) {
  return localtime_r(&moment, &out) != nullptr;
}

}  // namespace vm

#include "platform/x11/scale_cache.h"

#include "platform/x11/resource_scale.h"

namespace vm::x11 {

double ScaleCache::At(uint32_t now_ms, const std::function<std::string()>& read) {
  if (!known_ || now_ms - read_at_ >= kScaleRefreshMs) {
    scale_ = ScaleOfResources(read());
    read_at_ = now_ms;
    known_ = true;
  }
  return scale_;
}

}  // namespace vm::x11

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vm::x11 {

// How long a scale read from the resource database is used before it is read again: a
// desktop's settings program may change it while we run, yet reading it costs three round
// trips to the server and the watching path asks for it on every read of the game.
inline constexpr uint32_t kScaleRefreshMs = 2000;

// The display scale of the resource database, read again at most every kScaleRefreshMs of the
// caller's millisecond clock (which may wrap at 2^32).
class ScaleCache {
 public:
  // read gives the resource database's text; it is called only when the scale is due.
  double At(uint32_t now_ms, const std::function<std::string()>& read);

 private:
  bool known_ = false;
  uint32_t read_at_ = 0;
  double scale_ = 1.0;
};

}  // namespace vm::x11

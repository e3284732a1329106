// The display scale is read from the server once per refresh period of the platform's clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/scale_cache.h"

namespace vm::x11 {
namespace {

struct Ask {
  uint32_t now_ms;
  const char* database;  // what the server holds at that moment
  bool read;             // whether the server is asked
  double scale;
};

struct CacheCase {
  const char* name;
  std::vector<Ask> asks;
};

TEST(ScaleCache, ReadsTheServerOncePerPeriodOfTheClock) {
  constexpr uint32_t kLast = 0xFFFFFFFFu;
  const CacheCase cases[] = {
      {"the first ask reads",
       {{5'000, "Xft.dpi:\t144\n", true, 1.5}, {5'001, "Xft.dpi:\t144\n", false, 1.5}}},
      {"a change shows once the period is over",
       {{0, "Xft.dpi:\t96\n", true, 1.0},
        {kScaleRefreshMs - 1, "Xft.dpi:\t192\n", false, 1.0},
        {kScaleRefreshMs, "Xft.dpi:\t192\n", true, 2.0},
        {kScaleRefreshMs + 10, "Xft.dpi:\t96\n", false, 2.0}}},
      {"the period counts from the last read, not the first",
       {{100, "Xft.dpi:\t120\n", true, 1.25},
        {100 + kScaleRefreshMs + 500, "", true, 1.0},
        {100 + 2 * kScaleRefreshMs, "Xft.dpi:\t120\n", false, 1.0},
        {100 + 2 * kScaleRefreshMs + 500, "Xft.dpi:\t120\n", true, 1.25}}},
      {"the clock wrapping round neither stops nor hurries the reads",
       {{kLast - 500, "Xft.dpi:\t144\n", true, 1.5},
        {kLast, "", false, 1.5},
        {kScaleRefreshMs - 502, "", false, 1.5},
        {kScaleRefreshMs - 501, "", true, 1.0}}},
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleCache cache;
    for (const Ask& ask : c.asks) {
      SCOPED_TRACE(ask.now_ms);
      int reads = 0;
      const double scale = cache.At(ask.now_ms, [&] {
        ++reads;
        return std::string(ask.database);
      });
      EXPECT_EQ(reads, ask.read ? 1 : 0);
      EXPECT_DOUBLE_EQ(scale, ask.scale);
    }
  }
}

}  // namespace
}  // namespace vm::x11

// The display scale an X desktop names in its resource database.
#include <gtest/gtest.h>

#include "platform/x11/resource_scale.h"

namespace vm::x11 {
namespace {

TEST(ResourceScale, ReadsXftDpiAmongOtherEntries) {
  const struct {
    const char* resources;
    double scale;
  } cases[] = {
      {"", 1.0},
      {"Xcursor.size:\t24\n", 1.0},
      {"Xft.dpi:\t96\n", 1.0},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {"Xft.dpi: 120", 1.25},  // last line without its newline
      {"  Xft.dpi :\t192\r\n", 2.0},
      {"Xft.dpi:\t144.0\n", 1.5},
      {"Xft.dpix:\t144\nXft.dpi:\t120\n", 1.25},  // a longer key is another entry
      {"*Xft.dpi:\t144\n", 1.0},                  // a wildcard entry is no program's own
      {"Xft.dpi:\tlarge\n", 1.0},
      {"Xft.dpi:\t144 dots\n", 1.0},
      {"Xft.dpi:\t0\n", 1.0},
      {"Xft.dpi:\t100000\n", 1.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ScaleOfResources(c.resources), c.scale) << c.resources;
}

}  // namespace
}  // namespace vm::x11

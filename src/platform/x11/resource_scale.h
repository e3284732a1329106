#pragma once

#include <string_view>

namespace vm::x11 {

// The dots per inch an X desktop asks programs to draw at, as 96 is 100 %.
inline constexpr double kBaseDpi = 96.0;

// The display scale the resource database names (its "Xft.dpi" entry over 96): what Chromium
// and GTK draw at on this screen. 1.0 when the entry is missing or not a sane number.
double ScaleOfResources(std::string_view resources);

}  // namespace vm::x11

#include "ui/main_layout.h"

namespace vm {
namespace {

struct ResolutionStep {
  int32_t min_sum;
  double height_factor;
};

// Larger fonts make the caption and menu taller, so the window grows more than the picture.
constexpr ResolutionStep kResolutionSteps[] = {
    {290, 1.39},
    {242, 1.21},
    {194, 1.18},
};

constexpr double kWidthFactor = 1.03;

}  // namespace

std::optional<WindowSize> AdjustedWindowSize(int32_t dpi_sum, int32_t background_width,
                                             int32_t background_height) {
  for (const ResolutionStep& step : kResolutionSteps) {
    if (dpi_sum >= step.min_sum) {
      return WindowSize{static_cast<int32_t>(background_width * kWidthFactor),
                        static_cast<int32_t>(background_height * step.height_factor)};
    }
  }
  return std::nullopt;
}

CollapseGeometry ToggledGeometry(const CollapseGeometry& now, bool expanded) {
  const int32_t dy = expanded ? -kCollapseOffset : kCollapseOffset;
  CollapseGeometry next = now;
  next.window.bottom += dy;
  for (EdgeRect& button : next.buttons) button = Shifted(button, 0, dy);
  return next;
}

}  // namespace vm

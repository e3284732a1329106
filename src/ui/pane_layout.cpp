#include "ui/pane_layout.h"

namespace vm {

std::array<EdgeRect, kPaneCount> PaneRects(int32_t w, int32_t h) {
  return {{
      {9, h - 19, w - 75, h - 2},
      {w - 59, h - 19, w, h - 4},
      {w - 218, h - 138, w - 116, h - 125},
      {w - 115, h - 138, w - 5, h - 125},
      {w - 218, h - 125, w - 116, h - 110},
      {w - 115, h - 125, w - 5, h - 110},
  }};
}

Colour PaneColour(int pane) {
  return pane == kStatusPane || pane == kClockPane ? MakeColour(0, 0, 0)
                                                   : MakeColour(255, 255, 255);
}

}  // namespace vm

#pragma once

// The platform interface still speaks in Windows input terms (virtual keys, absolute positions
// normalised to 0..65535, SetWindowPos flags); this is the one place that turns them into what
// an X server understands, so it can go once the interface speaks neutrally.

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace vm::x11 {

// X keysym of a Windows virtual key; 0 for a key we do not map.
unsigned long KeySymOfVirtualKey(uint16_t virtual_key);

// One step of pointer input in X terms.
struct PointerStep {
  enum class Kind { kMoveTo, kMoveBy, kButton };
  Kind kind = Kind::kMoveTo;
  Point point;              // kMoveTo: screen pixel; kMoveBy: offset
  unsigned int button = 0;  // kButton: 1 left, 3 right (before any swap, as XTest takes them)
  bool press = false;
  friend bool operator==(const PointerStep&, const PointerStep&) = default;
};

// The steps of one mouse event on a screen of this size: the move first, then the buttons.
// Absolute moves span the screen, which on X is the whole virtual desktop.
std::vector<PointerStep> PointerSteps(const MouseEvent& event, Point screen_size);

// What a SetWindowPos call asks for.
struct MoveResize {
  bool move = false;
  bool resize = false;
  Point position;
  Point size;
};
MoveResize MoveResizeOf(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags);

}  // namespace vm::x11

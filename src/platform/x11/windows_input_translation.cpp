#include "platform/x11/windows_input_translation.h"

#include "platform/mouse_input.h"

namespace vm::x11 {
namespace {

// Keysym values of the X protocol (keysymdef.h), kept here so this file needs no X header.
constexpr unsigned long kXkShiftL = 0xffe1;
constexpr unsigned long kXkControlL = 0xffe3;
constexpr unsigned long kXkAltL = 0xffe9;
constexpr unsigned long kXkReturn = 0xff0d;
constexpr unsigned long kXkEscape = 0xff1b;
constexpr unsigned long kXkTab = 0xff09;
constexpr unsigned long kXkBackSpace = 0xff08;

struct KeyPair {
  uint16_t virtual_key;
  unsigned long keysym;
};

constexpr KeyPair kNamedKeys[] = {
    {0x08, kXkBackSpace}, {0x09, kXkTab},  {0x0D, kXkReturn}, {0x10, kXkShiftL},
    {0x11, kXkControlL},  {0x12, kXkAltL}, {0x1B, kXkEscape}, {0x20, ' '},
    {0xBB, '='},          {0xBD, '-'},     {0x6B, '='},       {0x6D, '-'},
};

}  // namespace

unsigned long KeySymOfVirtualKey(uint16_t virtual_key) {
  if (virtual_key >= '0' && virtual_key <= '9') return virtual_key;
  // Letters: X names them by the lower-case keysym.
  if (virtual_key >= 'A' && virtual_key <= 'Z') return virtual_key - 'A' + 'a';
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.virtual_key == virtual_key) return pair.keysym;
  }
  return 0;
}

std::vector<PointerStep> PointerSteps(const MouseEvent& event, Point screen_size) {
  using Kind = PointerStep::Kind;
  std::vector<PointerStep> steps;
  if (event.flags & kMouseEventMove) {
    if (event.flags & kMouseEventAbsolute) {
      steps.push_back(
          {Kind::kMoveTo,
           {AbsoluteToPixel(event.dx, screen_size.x), AbsoluteToPixel(event.dy, screen_size.y)}});
    } else {
      steps.push_back({Kind::kMoveBy, {event.dx, event.dy}});
    }
  }
  const struct {
    uint32_t flag;
    unsigned int button;
    bool press;
  } buttons[] = {{kMouseEventLeftDown, 1, true},
                 {kMouseEventLeftUp, 1, false},
                 {kMouseEventRightDown, 3, true},
                 {kMouseEventRightUp, 3, false}};
  for (const auto& b : buttons) {
    if (event.flags & b.flag) steps.push_back({Kind::kButton, {}, b.button, b.press});
  }
  return steps;
}

MoveResize MoveResizeOf(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags) {
  MoveResize out;
  out.move = (flags & kWindowPosNoMove) == 0;
  out.resize = (flags & kWindowPosNoSize) == 0;
  out.position = {x, y};
  out.size = {width, height};
  return out;
}

}  // namespace vm::x11

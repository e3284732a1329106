#pragma once

namespace vm {

// wx takes menu ids below 0x7fff only; the commands keep their Windows numbers everywhere
// else and are shifted down by this much on their way through a wx menu.
inline constexpr int kWxCommandShift = 30000;

constexpr int ToWxMenuId(int command) {
  return command - kWxCommandShift;
}
constexpr int FromWxMenuId(int id) {
  return id + kWxCommandShift;
}

}  // namespace vm

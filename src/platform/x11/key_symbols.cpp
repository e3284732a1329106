#include "platform/x11/key_symbols.h"

namespace vm::x11 {

namespace {

// A keysym value of the X protocol (keysymdef.h), kept here so this file needs no X header.
constexpr unsigned long kXkControlL = 0xffe3;

}  // namespace

unsigned long KeySymOf(Key key) {
  switch (key) {
    case Key::kControl:
      return kXkControlL;
    case Key::kZero:
      return '0';
    case Key::kMinus:
      return '-';
    case Key::kEquals:
      return '=';
  }
  return 0;
}

}  // namespace vm::x11

#pragma once

#include "platform/platform.h"

namespace vm::x11 {

// The X keysym of a key the program types; needs no X header.
unsigned long KeySymOf(Key key);

}  // namespace vm::x11

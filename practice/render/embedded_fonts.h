#pragma once

#include <span>

namespace vm::practice {

// The Liberation Sans font files, compiled into the program at build time.
std::span<const unsigned char> EmbeddedSansRegular();
std::span<const unsigned char> EmbeddedSansBold();

}  // namespace vm::practice

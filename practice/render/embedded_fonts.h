#pragma once

#include <span>

namespace vm::practice {

// The font files, compiled into the program at build time: Liberation Sans (the first look)
// and DejaVu Sans (the second).
std::span<const unsigned char> EmbeddedSansRegular();
std::span<const unsigned char> EmbeddedSansBold();
std::span<const unsigned char> EmbeddedDejaVuRegular();
std::span<const unsigned char> EmbeddedDejaVuBold();

}  // namespace vm::practice

#pragma once

#include <cstdint>

#include "image/geometry.h"

namespace vm::practice {

// The board's looks. The first is the one the built-in pictures are cut from; the second keeps
// every place and every colour the reader measures, and changes the rest: fonts, the artwork
// the locators show, and the colour of everything decorative. Teaching a look is proven on it.
enum class Look : int32_t { kFirst = 1, kSecond = 2 };

inline constexpr int32_t kLookCount = 2;

// The look numbered n (1 or 2); false for any other number.
constexpr bool LookOfNumber(int64_t n, Look& out) {
  if (n != 1 && n != 2) return false;
  out = static_cast<Look>(n);
  return true;
}

constexpr int32_t NumberOf(Look look) {
  return static_cast<int32_t>(look);
}

// A decorative colour as the look paints it: the first look as given, the second with its hue
// turned a sixth of the circle (blues become violets). Greys and white stay.
Colour Decor(Look look, Colour colour);

}  // namespace vm::practice

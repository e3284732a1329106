#include "practice/render/look.h"

#include <algorithm>

namespace vm::practice {
namespace {

// Hue in 1536ths of the circle (256 per sixth), as integers so every build paints alike.
constexpr int32_t kSixth = 256;
constexpr int32_t kCircle = 6 * kSixth;

Colour TurnHue(Colour colour, int32_t turn) {
  const int32_t r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
  const int32_t high = std::max({r, g, b}), low = std::min({r, g, b});
  const int32_t chroma = high - low;
  if (chroma == 0) return colour;
  int32_t hue = 0;
  if (high == r) {
    hue = (g - b) * kSixth / chroma;
  } else if (high == g) {
    hue = 2 * kSixth + (b - r) * kSixth / chroma;
  } else {
    hue = 4 * kSixth + (r - g) * kSixth / chroma;
  }
  hue = ((hue + turn) % kCircle + kCircle) % kCircle;
  // Back from hue, highest and lowest channel: the middle one rises or falls within its sixth.
  const int32_t within = hue % kSixth;
  const int32_t rising = low + chroma * within / kSixth;
  const int32_t falling = high - chroma * within / kSixth;
  int32_t out[3] = {0, 0, 0};
  switch (hue / kSixth) {
    case 0:
      out[0] = high, out[1] = rising, out[2] = low;
      break;
    case 1:
      out[0] = falling, out[1] = high, out[2] = low;
      break;
    case 2:
      out[0] = low, out[1] = high, out[2] = rising;
      break;
    case 3:
      out[0] = low, out[1] = falling, out[2] = high;
      break;
    case 4:
      out[0] = rising, out[1] = low, out[2] = high;
      break;
    default:
      out[0] = high, out[1] = low, out[2] = falling;
      break;
  }
  return MakeColour(static_cast<uint8_t>(out[0]), static_cast<uint8_t>(out[1]),
                    static_cast<uint8_t>(out[2]));
}

}  // namespace

Colour Decor(Look look, Colour colour) {
  return look == Look::kSecond ? TurnHue(colour, kSixth) : colour;
}

}  // namespace vm::practice

#pragma once

#include <cstdint>

namespace vm {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Inclusive on all four sides: (right - left + 1) x (bottom - top + 1) pixels.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline int32_t RectWidth(const Rect& r) {
  return r.right - r.left + 1;
}
inline int32_t RectHeight(const Rect& r) {
  return r.bottom - r.top + 1;
}

// Centre of an inclusive rectangle, halves rounded toward zero.
inline Point RectCenter(const Rect& rect) {
  const int64_t half_w = (static_cast<int64_t>(rect.right) - rect.left + 1) / 2;
  const int64_t half_h = (static_cast<int64_t>(rect.bottom) - rect.top + 1) / 2;
  return {static_cast<int32_t>(rect.left + half_w), static_cast<int32_t>(rect.top + half_h)};
}

// 0x00BBGGRR, red in the lowest byte.
using Colour = uint32_t;

constexpr Colour MakeColour(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr uint8_t RedOf(Colour c) {
  return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GreenOf(Colour c) {
  return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(Colour c) {
  return static_cast<uint8_t>((c >> 16) & 0xFF);
}

}  // namespace vm

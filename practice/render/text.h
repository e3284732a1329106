#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "image/image_buffer.h"
#include "practice/render/look.h"

namespace vm::practice {

// Liberation Sans for the first look, DejaVu Sans for the second.
enum class Face { kRegular, kBold, kSecondRegular, kSecondBold };

constexpr Face RegularIn(Look look) {
  return look == Look::kSecond ? Face::kSecondRegular : Face::kRegular;
}
constexpr Face BoldIn(Look look) {
  return look == Look::kSecond ? Face::kSecondBold : Face::kBold;
}

// Coverage of a piece of text, 0 (none) to 255 (full), relative to its pen origin on the
// baseline: pixel (i, j) of the mask lies at (origin.x + left + i, baseline + top + j).
struct TextMask {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;

  uint8_t At(int32_t i, int32_t j) const {
    return coverage[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(i)];
  }
  bool Empty() const { return width <= 0 || height <= 0; }
};

// One character placed on whole pixels: its pen position and the columns its ink covers
// (ink_right < ink_left when it has none), both relative to the text's origin.
struct PlacedGlyph {
  char32_t codepoint = 0;
  int32_t pen_x = 0;
  int32_t ink_left = 0;
  int32_t ink_right = -1;
};

struct TextRun {
  std::vector<PlacedGlyph> glyphs;
  int32_t advance = 0;  // pen position after the last character
};

// Font-wide extents in whole pixels above (ascent) and below (descent) the baseline.
struct FontExtents {
  int32_t ascent = 0;
  int32_t descent = 0;
};

// Pen positions are kept in 1/64 pixel integers and every glyph starts on a whole pixel, so a
// text draws the same wherever it is placed and on every build.
// A face's vertical measures as shares of its em, as a browser lays the face out: the font's
// ascender and descender (both positive) and the height of its capitals.
struct EmMetrics {
  double ascent = 0;
  double descent = 0;
  double cap_height = 0;
};
EmMetrics EmMetricsOf(Face face);

TextRun LayoutText(Face face, int32_t pixel_height, std::string_view utf8);
int32_t TextWidth(Face face, int32_t pixel_height, std::string_view utf8);
FontExtents ExtentsOf(Face face, int32_t pixel_height);
TextMask RenderText(Face face, int32_t pixel_height, std::string_view utf8);

// Blends the text in the colour over the image; x is the pen origin, baseline the row under
// the letters.
void DrawText(ImageBuffer& image, int32_t x, int32_t baseline, Face face, int32_t pixel_height,
              std::string_view utf8, Colour colour);
void DrawMask(ImageBuffer& image, int32_t x, int32_t baseline, const TextMask& mask, Colour colour);
// The same, leaving every pixel outside the inclusive clip rectangle alone.
void DrawMaskClipped(ImageBuffer& image, int32_t x, int32_t baseline, const TextMask& mask,
                     Colour colour, const Rect& clip);

// Code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace vm::practice

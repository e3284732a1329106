#pragma once

#include <cstdint>

#include "image/image_buffer.h"

namespace vm {

// Every channel within the tolerance, both bounds inclusive.
inline bool ColourMatches(const uint8_t* bgr, Colour c, int32_t tolerance) {
  auto near = [tolerance](int a, int b) { return (a > b ? a - b : b - a) <= tolerance; };
  return near(bgr[0], BlueOf(c)) && near(bgr[1], GreenOf(c)) && near(bgr[2], RedOf(c));
}

// Pixels of the capture's rectangle that match the colour; what lies outside the capture is
// black.
int32_t CountColourPixels(const ImageBuffer& capture, Colour colour, const Rect& rect,
                          int32_t tolerance);

// Searches the template picture in the capture's rectangle, rows first, with at most percent %
// of its pixels off by more than the per-channel tolerance; on success out is the centre of the
// match in capture coordinates, else out is left alone. An empty template is never found.
bool FindTemplateApprox(const ImageBuffer& capture, const ImageBuffer& templ, const Rect& rect,
                        Point& out, int32_t percent, int32_t tolerance);

// Every pixel near the key colour becomes exactly the key, every other one the other colour;
// out may be the source itself. True when at least one pixel matched the key.
bool IsolateColour(const ImageBuffer& source, Colour key, Colour other, ImageBuffer& out,
                   int32_t tolerance);

// The same searches on whole pictures (used by the reader's helpers and the benchmarks).
// FindTemplateIn reports the top-left corner of the match.
int32_t CountColourPixelsIn(const ImageBuffer& image, Colour colour, int32_t tolerance);
bool FindTemplateIn(const ImageBuffer& haystack, const ImageBuffer& templ, int32_t percent,
                    int32_t tolerance, Point& top_left);

// Mismatches the search may allow: percent / 100 of the template's pixels, in 32-bit float.
int32_t TemplateAllowance(int32_t percent, int32_t width, int32_t height);

}  // namespace vm

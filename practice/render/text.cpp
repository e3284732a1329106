#include "practice/render/text.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "practice/render/embedded_fonts.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace vm::practice {
namespace {

struct LoadedFont {
  stbtt_fontinfo info{};
  bool ok = false;
  int32_t ascent = 0;   // font units
  int32_t descent = 0;  // font units, negative below the baseline
  int32_t units_high = 1;
  int32_t units_per_em = 1;
  int32_t cap_top = 0;  // font units above the baseline of the capital H
};

LoadedFont Load(std::span<const unsigned char> bytes) {
  LoadedFont font;
  if (bytes.empty()) return font;
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&font.info, bytes.data(), offset) == 0) return font;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
  font.ascent = ascent;
  font.descent = descent;
  font.units_high = std::max(1, ascent - descent);
  font.units_per_em =
      std::max(1, static_cast<int32_t>(ttUSHORT(font.info.data + font.info.head + 18)));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (stbtt_GetCodepointBox(&font.info, 'H', &x0, &y0, &x1, &y1) != 0) font.cap_top = y1;
  font.ok = true;
  return font;
}

const LoadedFont& FontOf(Face face) {
  static const LoadedFont regular = Load(EmbeddedSansRegular());
  static const LoadedFont bold = Load(EmbeddedSansBold());
  static const LoadedFont second_regular = Load(EmbeddedDejaVuRegular());
  static const LoadedFont second_bold = Load(EmbeddedDejaVuBold());
  switch (face) {
    case Face::kBold:
      return bold;
    case Face::kSecondRegular:
      return second_regular;
    case Face::kSecondBold:
      return second_bold;
    case Face::kRegular:
      break;
  }
  return regular;
}

struct GlyphBitmap {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;
};

// Rasterising is the slow part and screens repeat their letters; the cache is shared by every
// caller, so it is locked.
const GlyphBitmap& GlyphOf(Face face, int32_t pixel_height, int glyph) {
  static std::mutex lock;
  static std::map<std::tuple<int, int32_t, int>, GlyphBitmap> cache;
  std::lock_guard<std::mutex> hold(lock);
  auto key = std::make_tuple(static_cast<int>(face), pixel_height, glyph);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  GlyphBitmap bitmap;
  const LoadedFont& font = FontOf(face);
  if (font.ok) {
    const float scale = stbtt_ScaleForPixelHeight(&font.info, static_cast<float>(pixel_height));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font.info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) {
      bitmap = {x0, y0, x1 - x0, y1 - y0, {}};
      bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
      stbtt_MakeGlyphBitmap(&font.info, bitmap.coverage.data(), bitmap.width, bitmap.height,
                            bitmap.width, scale, scale, glyph);
    }
  }
  return cache.emplace(key, std::move(bitmap)).first->second;
}

// Font units to whole pixels, rounded to nearest.
int32_t UnitsToPixels(const LoadedFont& font, int64_t units, int32_t pixel_height) {
  const int64_t scaled = units * pixel_height;
  const int64_t half = font.units_high / 2;
  return static_cast<int32_t>(scaled >= 0 ? (scaled + half) / font.units_high
                                          : -((-scaled + half) / font.units_high));
}

uint8_t AddCoverage(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(std::min(255, a + b));
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : lead & 0x1Fu;
    bool ok = extra > 0 && i + extra < utf8.size();
    for (size_t k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0u) == 0x80u;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    out.push_back(ok ? cp : lead);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

EmMetrics EmMetricsOf(Face face) {
  const LoadedFont& font = FontOf(face);
  const double em = font.units_per_em;
  return {font.ascent / em, -font.descent / em, font.cap_top / em};
}

TextRun LayoutText(Face face, int32_t pixel_height, std::string_view utf8) {
  TextRun run;
  const LoadedFont& font = FontOf(face);
  if (!font.ok || pixel_height <= 0) return run;
  int64_t pen_units = 0;
  int previous = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    const int glyph = stbtt_FindGlyphIndex(&font.info, static_cast<int>(cp));
    if (previous != 0) pen_units += stbtt_GetGlyphKernAdvance(&font.info, previous, glyph);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font.info, glyph, &advance, &bearing);
    PlacedGlyph placed;
    placed.codepoint = cp;
    placed.pen_x = UnitsToPixels(font, pen_units, pixel_height);
    const GlyphBitmap& bitmap = GlyphOf(face, pixel_height, glyph);
    if (bitmap.width > 0) {
      placed.ink_left = placed.pen_x + bitmap.x0;
      placed.ink_right = placed.ink_left + bitmap.width - 1;
    }
    run.glyphs.push_back(placed);
    pen_units += advance;
    previous = glyph;
  }
  run.advance = UnitsToPixels(font, pen_units, pixel_height);
  return run;
}

int32_t TextWidth(Face face, int32_t pixel_height, std::string_view utf8) {
  return LayoutText(face, pixel_height, utf8).advance;
}

FontExtents ExtentsOf(Face face, int32_t pixel_height) {
  const LoadedFont& font = FontOf(face);
  if (!font.ok) return {};
  const int64_t up = static_cast<int64_t>(font.ascent) * pixel_height;
  const int64_t down = -static_cast<int64_t>(font.descent) * pixel_height;
  return {static_cast<int32_t>((up + font.units_high - 1) / font.units_high),
          static_cast<int32_t>((down + font.units_high - 1) / font.units_high)};
}

TextMask RenderText(Face face, int32_t pixel_height, std::string_view utf8) {
  TextMask mask;
  const LoadedFont& font = FontOf(face);
  const TextRun run = LayoutText(face, pixel_height, utf8);
  if (!font.ok || run.glyphs.empty()) return mask;
  // Bounds first, then every glyph is added into one coverage grid.
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  std::vector<std::pair<const GlyphBitmap*, int32_t>> pieces;
  for (const PlacedGlyph& g : run.glyphs) {
    const int glyph = stbtt_FindGlyphIndex(&font.info, static_cast<int>(g.codepoint));
    const GlyphBitmap& bitmap = GlyphOf(face, pixel_height, glyph);
    if (bitmap.width <= 0) continue;
    pieces.emplace_back(&bitmap, g.pen_x);
    left = std::min(left, g.pen_x + bitmap.x0);
    right = std::max(right, g.pen_x + bitmap.x0 + bitmap.width - 1);
    top = std::min(top, bitmap.y0);
    bottom = std::max(bottom, bitmap.y0 + bitmap.height - 1);
  }
  if (pieces.empty()) return mask;
  mask.left = left;
  mask.top = top;
  mask.width = right - left + 1;
  mask.height = bottom - top + 1;
  mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  for (const auto& [bitmap, pen_x] : pieces) {
    const int32_t ox = pen_x + bitmap->x0 - left;
    const int32_t oy = bitmap->y0 - top;
    for (int32_t j = 0; j < bitmap->height; ++j) {
      for (int32_t i = 0; i < bitmap->width; ++i) {
        uint8_t& cell = mask.coverage[static_cast<size_t>(oy + j) * mask.width + (ox + i)];
        cell = AddCoverage(cell, bitmap->coverage[static_cast<size_t>(j) * bitmap->width + i]);
      }
    }
  }
  return mask;
}

void DrawMaskClipped(ImageBuffer& image, int32_t x, int32_t baseline, const TextMask& mask,
                     Colour colour, const Rect& clip) {
  const uint8_t want[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
  const int32_t x_min = std::max(clip.left, 0), x_max = std::min(clip.right, image.Width() - 1);
  const int32_t y_min = std::max(clip.top, 0), y_max = std::min(clip.bottom, image.Height() - 1);
  for (int32_t j = 0; j < mask.height; ++j) {
    const int32_t py = baseline + mask.top + j;
    if (py < y_min || py > y_max) continue;
    uint8_t* row = image.RowFromTop(py);
    for (int32_t i = 0; i < mask.width; ++i) {
      const int32_t px = x + mask.left + i;
      const int32_t a = mask.At(i, j);
      if (a == 0 || px < x_min || px > x_max) continue;
      uint8_t* p = row + 3 * px;
      for (int c = 0; c < 3; ++c) {
        p[c] = static_cast<uint8_t>((p[c] * (255 - a) + want[c] * a + 127) / 255);
      }
    }
  }
}

void DrawMask(ImageBuffer& image, int32_t x, int32_t baseline, const TextMask& mask,
              Colour colour) {
  DrawMaskClipped(image, x, baseline, mask, colour, {0, 0, image.Width() - 1, image.Height() - 1});
}

void DrawText(ImageBuffer& image, int32_t x, int32_t baseline, Face face, int32_t pixel_height,
              std::string_view utf8, Colour colour) {
  DrawMask(image, x, baseline, RenderText(face, pixel_height, utf8), colour);
}

}  // namespace vm::practice

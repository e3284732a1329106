#include <algorithm>
#include <vector>

#include "image/pixel_tests.h"
#include "image/pixel_view.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm {
namespace {

// Pixels packed as 0x00RRGGBB words, rows padded so that four-word loads never leave them.
struct PackedImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t pitch = 0;  // words per row
  std::vector<uint32_t> words;

  const uint32_t* Row(int32_t y) const { return words.data() + static_cast<size_t>(y) * pitch; }
};

PackedImage Pack(const PixelView& view, int32_t padding) {
  PackedImage packed{view.width, view.height, (view.width + padding + 3) & ~3, {}};
  packed.words.assign(static_cast<size_t>(packed.pitch) * view.height, 0);
  for (int32_t y = 0; y < view.height; ++y) {
    const uint8_t* in = view.Row(y);
    uint32_t* out = packed.words.data() + static_cast<size_t>(y) * packed.pitch;
    for (int32_t x = 0; x < view.width; ++x, in += 3) {
      out[x] = static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
               (static_cast<uint32_t>(in[2]) << 16);
    }
  }
  return packed;
}

#if !defined(__SSE2__)
bool WordsMatch(uint32_t a, uint32_t b, int32_t tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFF);
    const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFF);
    if ((ca > cb ? ca - cb : cb - ca) > tolerance) return false;
  }
  return true;
}
#endif

// Mismatching pixels of one template row against the haystack row at a candidate column.
int32_t RowMismatches(const uint32_t* hay, const uint32_t* tpl, int32_t width, int32_t tolerance) {
#if defined(__SSE2__)
  const __m128i tol = _mm_set1_epi8(static_cast<char>(std::clamp(tolerance, 0, 255)));
  const __m128i zero = _mm_setzero_si128();
  int32_t mismatches = 0;
  for (int32_t i = 0; i < width; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tpl + i));
    const __m128i diff = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
    const __m128i same = _mm_cmpeq_epi32(_mm_subs_epu8(diff, tol), zero);
    unsigned bad = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same))) & 0xFu;
    if (width - i < 4) bad &= (1u << (width - i)) - 1u;  // lanes past the template's edge
    mismatches +=
        static_cast<int32_t>((bad & 1) + ((bad >> 1) & 1) + ((bad >> 2) & 1) + (bad >> 3));
  }
  return mismatches;
#else
  int32_t mismatches = 0;
  for (int32_t i = 0; i < width; ++i) mismatches += WordsMatch(hay[i], tpl[i], tolerance) ? 0 : 1;
  return mismatches;
#endif
}

// Compares row by row and gives up as soon as the count passes the allowance; the outcome is
// the same as counting pixel by pixel because the count only grows.
bool CandidateFits(const PackedImage& hay, const PackedImage& tpl, int32_t x, int32_t y,
                   int32_t allowed, int32_t tolerance) {
  int32_t mismatches = 0;
  for (int32_t r = 0; r < tpl.height; ++r) {
    mismatches += RowMismatches(hay.Row(y + r) + x, tpl.Row(r), tpl.width, tolerance);
    if (mismatches > allowed) return false;
  }
  return true;
}

}  // namespace

int32_t TemplateAllowance(int32_t percent, int32_t width, int32_t height) {
  const float fraction = static_cast<float>(percent) / 100.0f;
  return static_cast<int32_t>(fraction * static_cast<float>(width * height));
}

bool FindTemplateInView(const PixelView& haystack, const ImageBuffer& templ, int32_t percent,
                        int32_t tolerance, Point& top_left) {
  if (haystack.Empty() || templ.Empty()) return false;
  if (haystack.width < templ.Width() || haystack.height < templ.Height()) return false;
  const int32_t allowed = TemplateAllowance(percent, templ.Width(), templ.Height());
  if (tolerance < 0) {
    // Nothing can match a negative tolerance: every pixel is a mismatch.
    if (static_cast<int64_t>(templ.Width()) * templ.Height() > allowed) return false;
    top_left = {0, 0};
    return true;
  }
  const PackedImage tpl = Pack(ViewOf(templ), 4);
  const PackedImage hay = Pack(haystack, 4);
  for (int32_t y = 0; y + tpl.height <= hay.height; ++y) {
    for (int32_t x = 0; x + tpl.width <= hay.width; ++x) {
      if (CandidateFits(hay, tpl, x, y, allowed, tolerance)) {
        top_left = {x, y};
        return true;
      }
    }
  }
  return false;
}

bool FindTemplateIn(const ImageBuffer& haystack, const ImageBuffer& templ, int32_t percent,
                    int32_t tolerance, Point& top_left) {
  return FindTemplateInView(ViewOf(haystack), templ, percent, tolerance, top_left);
}

}  // namespace vm

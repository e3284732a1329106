#include <cstring>

#include "image/pixel_tests.h"
#include "image/pixel_view.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm {
namespace {

int32_t CountRowScalar(const uint8_t* p, int32_t n, Colour colour, int32_t tolerance) {
  int32_t count = 0;
  for (int32_t x = 0; x < n; ++x, p += 3) count += ColourMatches(p, colour, tolerance) ? 1 : 0;
  return count;
}

#if defined(__SSE2__)
// Five pixels per 16-byte load: every byte is compared with its channel of the colour, and a
// pixel counts when its three bytes all pass.
int32_t CountRowSse2(const uint8_t* p, int32_t n, Colour colour, uint8_t tolerance, int32_t& done) {
  alignas(16) uint8_t pattern[16];
  for (int i = 0; i < 16; ++i) {
    pattern[i] = i % 3 == 0 ? BlueOf(colour) : i % 3 == 1 ? GreenOf(colour) : RedOf(colour);
  }
  const __m128i want = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));
  const __m128i tol = _mm_set1_epi8(static_cast<char>(tolerance));
  const __m128i zero = _mm_setzero_si128();
  int32_t count = 0;
  int32_t x = 0;
  // A load at pixel x reads 16 bytes; stay inside the row's width x 3 bytes.
  for (; x + 6 <= n; x += 5) {
    const __m128i got = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 3 * x));
    const __m128i diff = _mm_or_si128(_mm_subs_epu8(got, want), _mm_subs_epu8(want, got));
    const __m128i ok = _mm_cmpeq_epi8(_mm_subs_epu8(diff, tol), zero);
    const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(ok));
    const unsigned all = m & (m >> 1) & (m >> 2);
    count += static_cast<int32_t>((all & 1) + ((all >> 3) & 1) + ((all >> 6) & 1) +
                                  ((all >> 9) & 1) + ((all >> 12) & 1));
  }
  done = x;
  return count;
}
#endif

}  // namespace

int32_t CountColourPixelsInView(const PixelView& view, Colour colour, int32_t tolerance) {
  if (view.Empty() || tolerance < 0) return 0;
  if (tolerance >= 255) return view.width * view.height;
  int32_t count = 0;
  for (int32_t y = 0; y < view.height; ++y) {
    const uint8_t* row = view.Row(y);
    int32_t done = 0;
#if defined(__SSE2__)
    count += CountRowSse2(row, view.width, colour, static_cast<uint8_t>(tolerance), done);
#endif
    count += CountRowScalar(row + 3 * done, view.width - done, colour, tolerance);
  }
  return count;
}

int32_t CountColourPixelsIn(const ImageBuffer& image, Colour colour, int32_t tolerance) {
  return CountColourPixelsInView(ViewOf(image), colour, tolerance);
}

bool IsolateColour(const ImageBuffer& source, Colour key, Colour other, ImageBuffer& out,
                   int32_t tolerance) {
  ImageBuffer result = source.MakeBitmap();
  const uint8_t key_bgr[3] = {BlueOf(key), GreenOf(key), RedOf(key)};
  const uint8_t other_bgr[3] = {BlueOf(other), GreenOf(other), RedOf(other)};
  int32_t count = 0;
  for (int32_t y = 0; y < result.Height(); ++y) {
    uint8_t* p = result.RowFromTop(y);
    for (int32_t x = 0; x < result.Width(); ++x, p += 3) {
      const bool match = ColourMatches(p, key, tolerance);
      count += match ? 1 : 0;
      std::memcpy(p, match ? key_bgr : other_bgr, 3);
    }
  }
  out = std::move(result);
  return count > 0;
}

}  // namespace vm

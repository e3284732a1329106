#include <algorithm>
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
// Per byte: inside [low, high] of its channel. Saturating differences are zero only there.
inline __m128i InRange(__m128i got, __m128i low, __m128i high) {
  const __m128i outside = _mm_or_si128(_mm_subs_epu8(low, got), _mm_subs_epu8(got, high));
  return _mm_cmpeq_epi8(outside, _mm_setzero_si128());
}

struct ChannelBounds {
  __m128i low[3];   // the colour's channels minus the tolerance, in the byte order of
  __m128i high[3];  // each of three consecutive 16-byte loads (48 bytes = 16 pixels)
};

ChannelBounds BoundsFor(Colour colour, int32_t tolerance) {
  const int channel[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
  alignas(16) uint8_t low[48], high[48];
  for (int i = 0; i < 48; ++i) {
    low[i] = static_cast<uint8_t>(std::max(channel[i % 3] - tolerance, 0));
    high[i] = static_cast<uint8_t>(std::min(channel[i % 3] + tolerance, 255));
  }
  ChannelBounds b;
  for (int k = 0; k < 3; ++k) {
    b.low[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(low + 16 * k));
    b.high[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(high + 16 * k));
  }
  return b;
}

inline uint64_t ByteMatches(const uint8_t* p, const ChannelBounds& b) {
  uint64_t bits = 0;
  for (int k = 0; k < 3; ++k) {
    const __m128i got = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    bits |= static_cast<uint64_t>(_mm_movemask_epi8(InRange(got, b.low[k], b.high[k]))) << (16 * k);
  }
  return bits;
}

// Sixteen pixels per step: bit 3i of the mask says all three bytes of pixel i are in range.
template <int (*Popcount)(uint64_t)>
int32_t CountRowSse2(const uint8_t* p, int32_t n, const ChannelBounds& b, int32_t& done) {
  constexpr uint64_t kFirstByteOfPixel = 0x249249249249ull;
  int32_t count = 0;
  int32_t x = 0;
  for (; x + 16 <= n; x += 16) {
    const uint64_t m = ByteMatches(p + 3 * x, b);
    count += Popcount(m & (m >> 1) & (m >> 2) & kFirstByteOfPixel);
  }
  done = x;
  return count;
}

int PopcountPortable(uint64_t v) {
  return __builtin_popcountll(v);
}
__attribute__((target("popcnt"))) int PopcountHardware(uint64_t v) {
  return __builtin_popcountll(v);
}

template <int (*Popcount)(uint64_t)>
inline int32_t CountRows(const PixelView& view, const ChannelBounds& b, Colour colour,
                         int32_t tolerance) {
  int32_t count = 0;
  for (int32_t y = 0; y < view.height; ++y) {
    const uint8_t* row = view.Row(y);
    int32_t done = 0;
    count += CountRowSse2<Popcount>(row, view.width, b, done);
    count += CountRowScalar(row + 3 * done, view.width - done, colour, tolerance);
  }
  return count;
}

// Compiled for the popcnt instruction, which the caller checks the processor has.
__attribute__((target("popcnt"))) int32_t CountRowsFast(const PixelView& view,
                                                        const ChannelBounds& b, Colour colour,
                                                        int32_t tolerance) {
  return CountRows<PopcountHardware>(view, b, colour, tolerance);
}

int32_t CountRowsPortable(const PixelView& view, const ChannelBounds& b, Colour colour,
                          int32_t tolerance) {
  return CountRows<PopcountPortable>(view, b, colour, tolerance);
}

bool HasPopcount() {
  static const bool has = __builtin_cpu_supports("popcnt");
  return has;
}
#endif

}  // namespace

int32_t CountColourPixelsInView(const PixelView& view, Colour colour, int32_t tolerance) {
  if (view.Empty() || tolerance < 0) return 0;
  if (tolerance >= 255) return view.width * view.height;
#if defined(__SSE2__)
  if (CurrentSimdLevel() != SimdLevel::kScalar) {
    const ChannelBounds bounds = BoundsFor(colour, tolerance);
    return HasPopcount() && CurrentSimdLevel() == SimdLevel::kBest
               ? CountRowsFast(view, bounds, colour, tolerance)
               : CountRowsPortable(view, bounds, colour, tolerance);
  }
#endif
  int32_t count = 0;
  for (int32_t y = 0; y < view.height; ++y) {
    count += CountRowScalar(view.Row(y), view.width, colour, tolerance);
  }
  return count;
}

int32_t CountColourPixelsIn(const ImageBuffer& image, Colour colour, int32_t tolerance) {
  return CountColourPixelsInView(ViewOf(image), colour, tolerance);
}

bool IsolateColour(const ImageBuffer& source, Colour key, Colour other, ImageBuffer& out,
                   int32_t tolerance) {
  ImageBuffer result = source;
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

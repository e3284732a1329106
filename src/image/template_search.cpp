#include <algorithm>
#include <vector>

#include "image/pixel_tests.h"
#include "image/pixel_view.h"

#if defined(__SSE2__)
#include <immintrin.h>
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
  PackedImage packed{view.width, view.height, (view.width + padding + 7) & ~7, {}};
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

// The outcome only depends on whether the total passes the allowance, so the count may be
// taken in any grouping; each kernel checks it after every row and gives up as soon as it passes.
using CandidateTest = bool (*)(const PackedImage& hay, const PackedImage& tpl, int32_t x, int32_t y,
                               int32_t allowed, int32_t tolerance);

bool WordsMatch(uint32_t a, uint32_t b, int32_t tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFF);
    const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFF);
    if ((ca > cb ? ca - cb : cb - ca) > tolerance) return false;
  }
  return true;
}

bool CandidateFitsScalar(const PackedImage& hay, const PackedImage& tpl, int32_t x, int32_t y,
                         int32_t allowed, int32_t tolerance) {
  int32_t mismatches = 0;
  for (int32_t r = 0; r < tpl.height; ++r) {
    const uint32_t* h = hay.Row(y + r) + x;
    const uint32_t* t = tpl.Row(r);
    for (int32_t i = 0; i < tpl.width; ++i) mismatches += WordsMatch(h[i], t[i], tolerance) ? 0 : 1;
    if (mismatches > allowed) return false;
  }
  return true;
}

#if defined(__SSE2__)
// All-ones lanes where the two packed pixels differ by more than the tolerance in a channel.
inline __m128i MismatchSse2(const uint32_t* h, const uint32_t* t, __m128i tol) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  const __m128i diff = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
  return _mm_xor_si128(_mm_cmpeq_epi32(_mm_subs_epu8(diff, tol), _mm_setzero_si128()),
                       _mm_set1_epi32(-1));
}

__attribute__((target("avx2"), always_inline)) inline __m256i MismatchAvx2(const uint32_t* h,
                                                                           const uint32_t* t,
                                                                           __m256i tol) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
  const __m256i diff = _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
  return _mm256_xor_si256(_mm256_cmpeq_epi32(_mm256_subs_epu8(diff, tol), _mm256_setzero_si256()),
                          _mm256_set1_epi32(-1));
}

bool CandidateFitsSse2(const PackedImage& hay, const PackedImage& tpl, int32_t x, int32_t y,
                       int32_t allowed, int32_t tolerance) {
  const __m128i tol = _mm_set1_epi8(static_cast<char>(tolerance));
  const __m128i zero = _mm_setzero_si128();
  const int32_t full = tpl.width & ~3;
  const int32_t rest = tpl.width - full;
  const __m128i tail = _mm_cmplt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(rest));
  __m128i bad = zero;  // per lane: minus the number of mismatches
  for (int32_t r = 0; r < tpl.height; ++r) {
    const uint32_t* h = hay.Row(y + r) + x;
    const uint32_t* t = tpl.Row(r);
    for (int32_t i = 0; i < full; i += 4) bad = _mm_add_epi32(bad, MismatchSse2(h + i, t + i, tol));
    if (rest != 0) {
      bad = _mm_add_epi32(bad, _mm_and_si128(MismatchSse2(h + full, t + full, tol), tail));
    }
    __m128i sum = _mm_add_epi32(bad, _mm_shuffle_epi32(bad, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    if (-_mm_cvtsi128_si32(sum) > allowed) return false;
  }
  return true;
}

__attribute__((target("avx2"))) bool CandidateFitsAvx2(const PackedImage& hay,
                                                       const PackedImage& tpl, int32_t x, int32_t y,
                                                       int32_t allowed, int32_t tolerance) {
  const __m256i tol = _mm256_set1_epi8(static_cast<char>(tolerance));
  const __m256i zero = _mm256_setzero_si256();
  const int32_t full = tpl.width & ~7;
  const int32_t rest = tpl.width - full;
  const __m256i tail =
      _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  __m256i bad = zero;
  for (int32_t r = 0; r < tpl.height; ++r) {
    const uint32_t* h = hay.Row(y + r) + x;
    const uint32_t* t = tpl.Row(r);
    for (int32_t i = 0; i < full; i += 8) {
      bad = _mm256_add_epi32(bad, MismatchAvx2(h + i, t + i, tol));
    }
    if (rest != 0) {
      bad = _mm256_add_epi32(bad, _mm256_and_si256(MismatchAvx2(h + full, t + full, tol), tail));
    }
    __m128i sum = _mm_add_epi32(_mm256_castsi256_si128(bad), _mm256_extracti128_si256(bad, 1));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    if (-_mm_cvtsi128_si32(sum) > allowed) return false;
  }
  return true;
}
#endif

CandidateTest PickCandidateTest() {
#if defined(__SSE2__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  switch (CurrentSimdLevel()) {
    case SimdLevel::kBest:
      return avx2 ? CandidateFitsAvx2 : CandidateFitsSse2;
    case SimdLevel::kSse2:
      return CandidateFitsSse2;
    case SimdLevel::kScalar:
      break;
  }
#endif
  return CandidateFitsScalar;
}

SimdLevel g_simd_level = SimdLevel::kBest;

}  // namespace

void UseSimdLevel(SimdLevel level) {
  g_simd_level = level;
}
SimdLevel CurrentSimdLevel() {
  return g_simd_level;
}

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
  // Rows padded by 8 words: the last vector of a template row may reach past the haystack's edge.
  const PackedImage tpl = Pack(ViewOf(templ), 8);
  const PackedImage hay = Pack(haystack, 8);
  const CandidateTest fits = tolerance >= 255 ? CandidateFitsScalar : PickCandidateTest();
  for (int32_t y = 0; y + tpl.height <= hay.height; ++y) {
    for (int32_t x = 0; x + tpl.width <= hay.width; ++x) {
      if (fits(hay, tpl, x, y, allowed, tolerance)) {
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

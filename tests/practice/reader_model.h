#pragma once

// The reader's searches and tests as the game-screen reader makes them, written here over the
// pixel core alone so that the practice board can be checked without the reader.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/image_buffer.h"
#include "image/pixel_tests.h"
#include "image/templates.h"

namespace vm::practice::test {

inline constexpr int32_t kLocatorTolerance = 35;
inline constexpr int32_t kLocatorPercent = 10;
inline constexpr int32_t kHouseTolerance = 45;
inline constexpr int32_t kHousePercent = 15;
inline constexpr int32_t kButtonTolerance = 55;
inline constexpr int32_t kButtonPercent = 20;

// Searches the embedded template in the inclusive rectangle of the capture; on success the
// centre of the match in capture coordinates.
inline bool FindIn(const ImageBuffer& capture, uint16_t id, const Rect& rect, int32_t tolerance,
                   int32_t percent, Point& centre) {
  const ImageBuffer& templ = CachedTemplate(id);
  if (templ.Empty()) return false;
  if (RectWidth(rect) < templ.Width() || RectHeight(rect) < templ.Height()) return false;
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  Point corner;
  if (!FindTemplateIn(region, templ, percent, tolerance, corner)) return false;
  centre = {rect.left + corner.x + templ.Width() / 2, rect.top + corner.y + templ.Height() / 2};
  return true;
}

inline int32_t CountIn(const ImageBuffer& capture, const Rect& rect, Colour colour,
                       int32_t tolerance) {
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  return CountColourPixelsIn(region, colour, tolerance);
}

inline Rect Around(Point p, int32_t l, int32_t t, int32_t r, int32_t b) {
  return {p.x + l, p.y + t, p.x + r, p.y + b};
}

// Quarter (phases 1 to 4) or band (5, 6) of a w x h window.
inline Rect PhaseRect(int32_t phase, int32_t w, int32_t h) {
  switch (phase) {
    case 1:
      return {0, 0, w / 2, h / 2};
    case 2:
      return {w / 2, 0, w, h / 2};
    case 3:
      return {0, h / 2, w / 2, h};
    case 4:
      return {w / 2, h / 2, w, h};
    case 5:
      return {w / 2 - 30, 0, w / 2 + 30, h};
    default:
      return {0, h / 2 - 30, w, h / 2 + 30};
  }
}

struct LocatorHit {
  uint16_t id = 0;  // 0: none found
  int32_t mode = 0;
  Point centre;
};

// The locators in the reader's order with the phases each is searched in (7 = around the
// last point).
struct LocatorRule {
  uint16_t id;
  int32_t mode;
  int32_t phase;  // its quarter; phase 7 is always allowed
};
inline constexpr LocatorRule kLocatorOrder[] = {{187, 1, 2}, {184, 5, 1}, {180, 3, 1},
                                                {181, 3, 1}, {177, 4, 2}, {157, 5, 2}};

inline LocatorHit FindLocator(const ImageBuffer& capture, int32_t phase, const Rect& rect) {
  for (const LocatorRule& rule : kLocatorOrder) {
    if (phase != 7 && phase != rule.phase) continue;
    Point centre;
    if (FindIn(capture, rule.id, rect, kLocatorTolerance, kLocatorPercent, centre)) {
      return {rule.id, rule.mode, centre};
    }
  }
  return {};
}

inline bool FindHouse(const ImageBuffer& capture, Point& centre) {
  const int32_t w = capture.Width();
  return FindIn(capture, 988, {w - 60, 70, w, 375}, kHouseTolerance, kHousePercent, centre);
}

// The reader's button rectangles around the origin, index = state position.
inline std::array<Rect, 15> TargetRectsAt(Point o) {
  std::array<Rect, 15> r;
  r.fill({0, 10, 0, 10});
  r[1] = Around(o, -279, 179, -126, 233);
  r[2] = Around(o, 430, 481, 624, 531);
  r[3] = Around(o, -42, 503, 125, 546);
  r[4] = Around(o, -340, 473, -130, 522);
  r[5] = Around(o, -220, 498, -81, 544);
  r[6] = Around(o, -235, 467, -71, 517);
  r[7] = Around(o, 380, 191, 620, 227);
  r[8] = Around(o, 495, 469, 704, 523);
  r[9] = Around(o, -45, 179, 148, 233);
  r[10] = Around(o, -553, 290, -235, 511);
  r[11] = Around(o, -609, -60, -183, 183);
  r[12] = Around(o, -53, -60, 227, 66);
  return r;
}

inline int32_t AnswerStep(int32_t i) {
  static constexpr int32_t kStep[4] = {0, 106, 213, 319};
  return kStep[i];
}
inline Rect AnswerRectAt(Point o, int32_t i) {
  return Around(o, 375, 25 + AnswerStep(i), 641, 95 + AnswerStep(i));
}
inline Rect MarkerRectAt(Point o, int32_t i) {
  return Around(o, 629, 28 + AnswerStep(i), 681, 96 + AnswerStep(i));
}

struct QuestionColours {
  bool panel_ready = false;
  bool choices_visible = false;
  int32_t marked_box = -1;
  std::array<int32_t, 4> dark_counts{};
};

inline QuestionColours ReadQuestionColours(const ImageBuffer& capture, Point o) {
  QuestionColours q;
  q.panel_ready =
      CountIn(capture, Around(o, 432, 220, 587, 246), MakeColour(0x0D, 0x0D, 0x28), 75) >= 950;
  q.choices_visible =
      CountIn(capture, Around(o, 218, 29, 234, 45), MakeColour(0xFF, 0xFF, 0xFF), 35) >= 25;
  for (int32_t i = 0; i < 4; ++i) {
    if (CountIn(capture, MarkerRectAt(o, i), MakeColour(0x00, 0xDB, 0x38), 35) >= 100)
      q.marked_box = i;
    q.dark_counts[static_cast<size_t>(i)] =
        CountIn(capture, AnswerRectAt(o, i), MakeColour(0x28, 0x28, 0x28), 75);
  }
  return q;
}

// A template test: the first template, then the second; the match centre on success.
inline bool ButtonTest(const ImageBuffer& capture, const Rect& rect, uint16_t first,
                       uint16_t second, Point& centre) {
  return FindIn(capture, first, rect, kButtonTolerance, kButtonPercent, centre) ||
         FindIn(capture, second, rect, kButtonTolerance, kButtonPercent, centre);
}

// The 15-character state of one read in the mode, with the game located at the origin.
// Mode 5 writes only position 7 (the question step's button test).
inline std::string StateTests(const ImageBuffer& capture, int32_t mode, Point o, bool daily) {
  std::string state(15, '.');
  std::array<Rect, 15> r = TargetRectsAt(o);
  Point m;
  switch (mode) {
    case 5:
      if (ButtonTest(capture, r[7], 185, 186, m) && ReadQuestionColours(capture, o).panel_ready) {
        state[7] = 'X';
      }
      break;
    case 8:
      if (ButtonTest(capture, r[10], 987, 986, m)) state[10] = 'X';
      if (ButtonTest(capture, r[11], 991, 992, m) || ButtonTest(capture, r[11], 989, 990, m)) {
        state[11] = 'X';
      }
      break;
    case 1:
      r[12] = r[6];
      if (ButtonTest(capture, r[12], 188, 189, m)) state[12] = 'X';
      if (state[12] == '.') {
        r[12] = r[5];
        if (ButtonTest(capture, r[12], 190, 191, m)) state[12] = 'X';
      }
      if (ButtonTest(capture, r[4], 192, 193, m)) state[4] = 'X';
      if (ButtonTest(capture, r[3], 194, 195, m)) state[3] = 'X';
      break;
    case 3:
      if (ButtonTest(capture, r[2], 196, 197, m)) state[2] = 'X';
      if (ButtonTest(capture, r[8], 182, 183, m)) state[8] = 'X';
      break;
    case 4:
      if (daily && ButtonTest(capture, r[1], 198, 199, m)) state[1] = 'X';
      if (!daily && ButtonTest(capture, r[9], 178, 179, m)) state[9] = 'X';
      break;
    default:
      break;
  }
  return state;
}

// Text lines of the rectangle as the question step measures them: (top, bottom) rows.
inline std::vector<Rect> MeasureLines(const ImageBuffer& capture, const Rect& rect) {
  ImageBuffer region;
  CropBitmap(capture, rect, region);
  IsolateColour(region, 0xFFFFFF, 0, region, 75);
  std::vector<Rect> lines;
  bool in_line = false;
  int32_t start = 0, blank = 0;
  for (int32_t y = 0; y < region.Height(); ++y) {
    bool row_blank = true;
    for (int32_t x = 0; x < region.Width() && row_blank; ++x) {
      row_blank = region.PixelAt(x, y) == 0xFFFFFF;
    }
    if (!row_blank) {
      if (!in_line) start = y;
      in_line = true;
      blank = 0;
    } else {
      ++blank;
    }
    if (in_line && blank >= 2) {
      lines.push_back({rect.left, rect.top + start, rect.right, rect.top + y});
      in_line = false;
    }
  }
  return lines;
}

// Word widths of one line as the question step measures them.
inline std::vector<int32_t> MeasureWords(const ImageBuffer& capture, const Rect& line) {
  ImageBuffer region;
  CropBitmap(capture, line, region);
  IsolateColour(region, 0xFFFFFF, 0, region, 75);
  std::vector<int32_t> widths;
  bool in_word = false;
  int32_t start = 0, blank = 0;
  for (int32_t x = 0; x < region.Width(); ++x) {
    bool column_blank = true;
    for (int32_t y = 0; y < region.Height() && column_blank; ++y) {
      column_blank = region.PixelAt(x, y) == 0xFFFFFF;
    }
    if (!column_blank) {
      if (!in_word) start = x;
      in_word = true;
      blank = 0;
    } else {
      ++blank;
    }
    if (in_word && blank >= 5) {
      widths.push_back(x - 5 - start + 1);
      in_word = false;
    }
  }
  return widths;
}

// "lines:words:w1:w2:..." as the question step builds it.
inline std::string MeasureSignature(const ImageBuffer& capture, Point o) {
  const std::vector<Rect> lines = MeasureLines(capture, Around(o, -70, 64, 309, 252));
  std::vector<int32_t> widths;
  for (const Rect& line : lines) {
    for (int32_t w : MeasureWords(capture, line)) widths.push_back(w);
  }
  std::string signature = std::to_string(lines.size()) + ":" + std::to_string(widths.size());
  for (int32_t w : widths) signature += ":" + std::to_string(w);
  return signature;
}

}  // namespace vm::practice::test

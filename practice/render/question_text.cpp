#include "practice/render/question_text.h"

#include <algorithm>

#include "practice/render/page_layout.h"
#include "practice/render/palette.h"

namespace vm::practice {
namespace {

constexpr const auto& kSizes = kQuestionTextSizes;
constexpr int32_t kMaxLines = kQuestionMaxLines;
constexpr int32_t kSidePadding = kQuestionSidePadding;
constexpr int32_t kEndPadding = kQuestionEndPadding;
constexpr int32_t kLineGap = 4;  // blank rows at least between two lines

struct RowSpan {
  int32_t top = 0;  // first and last dark row relative to the baseline
  int32_t bottom = -1;
};

bool ColumnDark(const TextMask& m, int32_t i) {
  for (int32_t j = 0; j < m.height; ++j) {
    if (IsDarkOnWhite(m.At(i, j))) return true;
  }
  return false;
}

// The word's coverage from its first to its last dark column, with every run of blank columns
// inside it shortened to kMaxLetterGap; empty when nothing of it is dark.
TextMask CompactWord(Face face, int32_t size, std::string_view word) {
  const TextMask raw = RenderText(face, size, word);
  std::vector<int32_t> keep;
  int32_t run = 0;
  for (int32_t i = 0; i < raw.width; ++i) {
    if (ColumnDark(raw, i)) {
      run = 0;
      keep.push_back(i);
    } else if (!keep.empty() && ++run <= kMaxLetterGap) {
      keep.push_back(i);
    }
  }
  while (!keep.empty() && !ColumnDark(raw, keep.back())) keep.pop_back();
  TextMask out;
  if (keep.empty()) return out;
  out.top = raw.top;
  out.width = static_cast<int32_t>(keep.size());
  out.height = raw.height;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int32_t j = 0; j < out.height; ++j) {
    for (int32_t i = 0; i < out.width; ++i) {
      out.coverage[static_cast<size_t>(j) * out.width + i] = raw.At(keep[i], j);
    }
  }
  return out;
}

RowSpan DarkRows(const TextMask& m) {
  RowSpan span{INT32_MAX, INT32_MIN};
  for (int32_t j = 0; j < m.height; ++j) {
    for (int32_t i = 0; i < m.width; ++i) {
      if (!IsDarkOnWhite(m.At(i, j))) continue;
      span.top = std::min(span.top, m.top + j);
      span.bottom = std::max(span.bottom, m.top + j);
      break;
    }
  }
  return span;
}

int32_t LineWidth(const QuestionLine& line) {
  int32_t width = 0;
  for (const QuestionWord& w : line.words) width += (width > 0 ? kWordGap : 0) + w.DarkWidth();
  return width;
}

// Greedy wrap at one size; false when the text needs more lines or a word is too wide.
bool Wrap(Face face, int32_t size, const std::vector<std::string_view>& words, bool force,
          QuestionText& out) {
  const int32_t max_width = RectWidth(kQuestionTextRect) - 2 * kSidePadding;
  out = {size, {}};
  for (std::string_view word : words) {
    QuestionWord placed{0, CompactWord(face, size, word)};
    if (placed.mask.Empty()) continue;
    if (placed.DarkWidth() > max_width && !force) return false;
    if (out.lines.empty() ||
        LineWidth(out.lines.back()) + kWordGap + placed.DarkWidth() > max_width) {
      if (static_cast<int32_t>(out.lines.size()) == kMaxLines) {
        if (!force) return false;
        break;
      }
      out.lines.emplace_back();
    }
    out.lines.back().words.push_back(std::move(placed));
  }
  return true;
}

RowSpan LineRows(const QuestionLine& line) {
  RowSpan span{INT32_MAX, INT32_MIN};
  for (const QuestionWord& w : line.words) {
    const RowSpan s = DarkRows(w.mask);
    span.top = std::min(span.top, s.top);
    span.bottom = std::max(span.bottom, s.bottom);
  }
  return span;
}

// Baselines from the first line's at 0; false when the block is too tall for the card.
bool StackLines(QuestionText& text) {
  if (text.lines.empty()) return true;
  const int32_t pitch = text.font_size * 4 / 3;
  std::vector<RowSpan> rows;
  for (const QuestionLine& line : text.lines) rows.push_back(LineRows(line));
  for (size_t k = 1; k < text.lines.size(); ++k) {
    const int32_t needed = rows[k - 1].bottom - rows[k].top + 1 + kLineGap;
    text.lines[k].baseline = text.lines[k - 1].baseline + std::max(pitch, needed);
  }
  const int32_t top = rows.front().top;
  const int32_t bottom = text.lines.back().baseline + rows.back().bottom;
  const int32_t height = bottom - top + 1;
  const int32_t room = RectHeight(kQuestionTextRect) - 2 * kEndPadding;
  const int32_t shift =
      kQuestionTextRect.top + kEndPadding + std::max(0, (room - height) / 2) - top;
  for (QuestionLine& line : text.lines) line.baseline += shift;
  return height <= room;
}

void PlaceWords(QuestionText& text) {
  for (QuestionLine& line : text.lines) {
    int32_t x = kQuestionTextRect.left + (RectWidth(kQuestionTextRect) - LineWidth(line)) / 2;
    x = std::max(x, kQuestionTextRect.left + kSidePadding);
    for (QuestionWord& w : line.words) {
      w.left = x;
      x += w.DarkWidth() + kWordGap;
    }
  }
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !space(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool IsDarkOnWhite(uint8_t coverage) {
  const int32_t ink = RedOf(kQuestionInk);
  const int32_t v = (255 * (255 - coverage) + ink * coverage + 127) / 255;
  return v < 255 - 75;
}

int32_t QuestionText::WordCount() const {
  int32_t count = 0;
  for (const QuestionLine& line : lines) count += static_cast<int32_t>(line.words.size());
  return count;
}

QuestionText LayoutQuestion(std::string_view text, Face face) {
  const std::vector<std::string_view> words = SplitWords(text);
  QuestionText out;
  for (int32_t size : kSizes) {
    if (Wrap(face, size, words, false, out) && StackLines(out)) {
      PlaceWords(out);
      return out;
    }
  }
  Wrap(face, kSizes[std::size(kSizes) - 1], words, true, out);
  StackLines(out);
  PlaceWords(out);
  return out;
}

void DrawQuestion(ImageBuffer& page, const QuestionText& text) {
  // Nothing may reach the last columns of the rectangle: a word there would not be measured.
  const Rect clip{kQuestionTextRect.left, kQuestionTextRect.top,
                  kQuestionTextRect.right - kSidePadding, kQuestionTextRect.bottom};
  for (const QuestionLine& line : text.lines) {
    for (const QuestionWord& w : line.words) {
      DrawMaskClipped(page, w.left, line.baseline, w.mask, kQuestionInk, clip);
    }
  }
}

}  // namespace vm::practice

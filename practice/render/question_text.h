#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "image/image_buffer.h"
#include "practice/render/text.h"

namespace vm::practice {

// The question is laid out so that its measured shape depends on the text alone: words are
// drawn at a fixed ink gap (well over the reader's word break), gaps inside a word are closed
// to at most kMaxLetterGap blank columns, and lines keep blank rows between them. "Blank"
// is what the reader sees: a pixel within 75 of white on the white card.
inline constexpr int32_t kWordGap = 8;
// Font sizes tried, largest first; lines at most; blank columns kept inside the rectangle on
// each side and blank rows above and below.
inline constexpr int32_t kQuestionTextSizes[] = {24, 22, 20, 19, 18, 17, 16, 15, 14};
inline constexpr int32_t kQuestionMaxLines = 4;
inline constexpr int32_t kQuestionSidePadding = 12;
inline constexpr int32_t kQuestionEndPadding = 6;
inline constexpr int32_t kMaxLetterGap = 3;

struct QuestionWord {
  int32_t left = 0;  // page column of the first dark column
  TextMask mask;     // coverage; column 0 is the first dark column, the last is the last one
  int32_t DarkWidth() const { return mask.width; }
};

struct QuestionLine {
  int32_t baseline = 0;
  std::vector<QuestionWord> words;
};

struct QuestionText {
  int32_t font_size = 0;
  std::vector<QuestionLine> lines;
  int32_t WordCount() const;
};

// The words of a text, split at blanks and line ends.
std::vector<std::string_view> SplitWords(std::string_view text);

// One to four lines, word-wrapped and centred in the question card's text rectangle (page
// coordinates); the font shrinks until the text fits. A single word too wide even at the
// smallest size is cut at the card's margin.
QuestionText LayoutQuestion(std::string_view text, Face face = Face::kBold);
void DrawQuestion(ImageBuffer& page, const QuestionText& text);

// True when a pixel of the ink colour at this coverage over white is not "white" to the
// reader.
bool IsDarkOnWhite(uint8_t coverage);

}  // namespace vm::practice

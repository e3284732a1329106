#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Answer ranks index the four answer boxes.
inline constexpr int kAnswerBoxes = 4;
inline bool IsUsableRank(int rank) {
  return rank >= 0 && rank < kAnswerBoxes;
}

// The value of a field read the way atoi reads it: leading white space, an optional sign and
// digits, stopping at the first other character; 0 when no digit follows. Values beyond int
// saturate at INT_MIN / INT_MAX, where atoi would be undefined.
int LenientInt(std::string_view text);

// The numbers of a signature or stored line: one per run of characters between ':'
// separators, so "::" and a leading ':' add no number. A stored line's last field ends in
// ";rank", which its conversion stops at. Text from a NUL on is ignored, as in a C string.
void ParseSignature(std::string_view text, std::vector<int>& numbers);

// The answer rank stored with a line: the value of its last ';'-separated field, so a line
// without ';' gives its first number. -1 when the line has nothing but ';'.
int ParseRank(std::string_view line);

// What tells an answer box from another with the same dark-text count: the width of its dark
// text (first to last column holding any) and its moment, the sum over the dark pixels of their
// distance in columns from the first; the moment tells apart anagrams, whose widths are often
// equal. A width below 0 means nothing is known.
struct AnswerInk {
  int width = -1;
  int moment = -1;
  bool Known() const { return width >= 0; }
  bool operator==(const AnswerInk&) const = default;
};

// A line's answer may carry, straight after the rank's digits, the right answer's ink: 'w' and
// its width, then 'm' and its moment ("2:5:40:22:61:35:18;2w137m9012"). Readers that
// take the rank up to its first non-digit read such a line as before.
inline constexpr char kInkWidthMark = 'w';
inline constexpr char kInkMomentMark = 'm';
// The ink written in the last ';' field; unknown when 'w' does not follow the rank's digits
// straight or no digit follows it. A missing or damaged 'm' part leaves the moment at -1.
AnswerInk ParseAnswerInk(std::string_view line);
// ParseSignature, ParseRank and ParseAnswerInk of one line in one go; the numbers are added
// at the end of `numbers`.
void ParseLine(std::string_view line, std::vector<int>& numbers, int& rank, AnswerInk& ink);
// The answer part of a learned line: the rank, and the ink when it is known.
std::string AnswerText(int rank, const AnswerInk& ink);

}  // namespace vm

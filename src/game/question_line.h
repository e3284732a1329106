#pragma once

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

}  // namespace vm

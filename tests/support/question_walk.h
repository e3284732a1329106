#pragma once

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/question_list.h"

namespace vm::test {

// atoi through strtol, which stops at the range of long; clamping that to int gives the
// saturation the store promises.
inline int ClampedAtoi(const char* text) {
  const long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

inline std::vector<int> SplitNumbers(std::string text) {
  std::vector<int> numbers;
  for (char* token = std::strtok(text.data(), ":"); token != nullptr;
       token = std::strtok(nullptr, ":")) {
    numbers.push_back(ClampedAtoi(token));
  }
  return numbers;
}

// The ink of a line's last ';' token as strtol reads it: "2w137m9012" gives 137 and 9012;
// unknown unless the token starts with the rank's digits and 'w' and a digit follow them.
inline AnswerInk InkOf(const char* token) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The number after `mark` at *at, or -1; *at moves past it.
  const auto marked = [&digit](char*& at, char mark) {
    if (at[0] != mark || !digit(at[1])) return -1;
    const long value = std::strtol(at + 1, &at, 10);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
  };
  AnswerInk ink;
  if (!digit(token[0])) return ink;
  char* at = nullptr;
  std::strtol(token, &at, 10);
  ink.width = marked(at, 'w');
  if (ink.width >= 0) ink.moment = marked(at, 'm');
  return ink;
}

// The lookup as first written: every line of the list split again with strtok and converted
// on each call, the last match kept. Lines whose rank is not 0..3 are passed over, as the
// store does. A last match without ink takes that of the latest earlier match of the
// same rank that has ink. The yardstick for the indexed lookup.
inline QuestionMatch PlainWalk(const std::vector<std::string>& lines, std::string_view signature,
                               int tolerance) {
  const std::vector<int> query = SplitNumbers(std::string(signature).c_str());
  QuestionMatch result;
  if (query.empty()) return result;
  AnswerInk ink_by_rank[4];
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<int> numbers = SplitNumbers(lines[i]);
    if (numbers.size() != query.size()) continue;
    if (numbers[0] != query[0] || (numbers.size() > 1 && numbers[1] != query[1])) continue;
    bool within = true;
    for (size_t k = 2; k < numbers.size() && within; ++k) {
      within = std::llabs(static_cast<long long>(numbers[k]) - query[k]) <= tolerance;
    }
    if (!within) continue;
    std::string copy = lines[i];
    int rank = -1;
    AnswerInk ink;
    for (char* token = std::strtok(copy.data(), ";"); token != nullptr;
         token = std::strtok(nullptr, ";")) {
      rank = ClampedAtoi(token);
      ink = InkOf(token);
    }
    if (rank < 0 || rank > 3) continue;
    if (ink.Known()) ink_by_rank[rank] = ink;
    result = QuestionMatch{static_cast<int>(i), rank, ink_by_rank[rank]};
  }
  return result;
}

// Looks up each of the list's first `limit` lines as a signature with tolerances 0, 3 and 4;
// the first signature on which the list's own lookup and the plain walk disagree, if any.
inline std::optional<std::string> FirstDisagreement(const QuestionList& list, size_t limit) {
  const std::vector<std::string>& lines = list.Lines();
  for (size_t i = 0; i < lines.size() && i < limit; ++i) {
    for (int tolerance : {0, 3, 4}) {
      if (!(list.Find(lines[i], tolerance) == PlainWalk(lines, lines[i], tolerance))) {
        return lines[i];
      }
    }
  }
  return std::nullopt;
}

}  // namespace vm::test

#include "game/question_line.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace vm {
namespace {

bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The last ';'-separated field that is not empty; false when the line has nothing but ';'.
// The line holds no NUL.
bool LastAnswerField(std::string_view line, std::string_view& field) {
  const size_t last = line.find_last_not_of(';');
  if (last == std::string_view::npos) return false;
  const size_t before = line.find_last_of(';', last);
  const size_t start = before == std::string_view::npos ? 0 : before + 1;
  field = line.substr(start, last + 1 - start);
  return true;
}

}  // namespace

int LenientInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Past 2^32 the value saturates either way; stop growing so the sum never overflows.
  constexpr int64_t kCap = int64_t{1} << 32;
  int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (text[i] - '0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

namespace {

// Tokens of up to this many digits alone are read on the way; any other goes to LenientInt.
constexpr int kPlainDigits = 9;

// Byte by byte: tokens are a few characters long, shorter than a library search pays off for.
// The text holds no NUL.
void AppendNumbers(std::string_view text, std::vector<int>& numbers) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    while (at < end && *at == ':') ++at;
    if (at == end) break;
    const char* const token = at;
    uint32_t value = 0;  // wraps harmlessly past kPlainDigits, where it is not used
    while (at < end && IsDigit(*at)) value = value * 10 + static_cast<uint32_t>(*(at++) - '0');
    const auto digits = static_cast<size_t>(at - token);
    if ((at == end || *at == ':') && digits > 0 && digits <= kPlainDigits) {
      numbers.push_back(static_cast<int>(value));
      continue;
    }
    // Wider than int could be, or other characters in it: read as atoi would.
    while (at < end && *at != ':') ++at;
    numbers.push_back(LenientInt(std::string_view(token, static_cast<size_t>(at - token))));
  }
}

}  // namespace

void ParseSignature(std::string_view text, std::vector<int>& numbers) {
  numbers.clear();
  AppendNumbers(UpToNul(text), numbers);
}

int ParseRank(std::string_view line) {
  std::string_view field;
  return LastAnswerField(UpToNul(line), field) ? LenientInt(field) : -1;
}

namespace {

// The number whose digits start at `at` in the field, after the mark; -1 when the mark is not
// there or no digit follows it. `at` moves past the digits.
int MarkedNumber(std::string_view field, size_t& at, char mark) {
  if (at + 1 >= field.size() || field[at] != mark || !IsDigit(field[at + 1])) return -1;
  const size_t start = ++at;
  while (at < field.size() && IsDigit(field[at])) ++at;
  return LenientInt(field.substr(start, at - start));
}

}  // namespace

namespace {

AnswerInk InkOfField(std::string_view field) {
  AnswerInk ink;
  size_t at = 0;
  while (at < field.size() && IsDigit(field[at])) ++at;
  if (at == 0) return ink;
  ink.width = MarkedNumber(field, at, kInkWidthMark);
  if (ink.Known()) ink.moment = MarkedNumber(field, at, kInkMomentMark);
  return ink;
}

}  // namespace

AnswerInk ParseAnswerInk(std::string_view line) {
  std::string_view field;
  if (!LastAnswerField(UpToNul(line), field)) return {};
  return InkOfField(field);
}

void ParseLine(std::string_view line, std::vector<int>& numbers, int& rank, AnswerInk& ink) {
  line = UpToNul(line);
  AppendNumbers(line, numbers);
  std::string_view field;
  if (!LastAnswerField(line, field)) {
    rank = -1;
    ink = {};
    return;
  }
  rank = LenientInt(field);
  ink = InkOfField(field);
}

std::string AnswerText(int rank, const AnswerInk& ink) {
  std::string text = std::to_string(rank);
  if (!ink.Known()) return text;
  text += kInkWidthMark + std::to_string(ink.width);
  if (ink.moment >= 0) text += kInkMomentMark + std::to_string(ink.moment);
  return text;
}

}  // namespace vm

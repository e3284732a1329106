#include "settings/profile_int.h"

#include <cstddef>
#include <cstdint>

namespace vm {
namespace {

// The profile functions read integers through a buffer of 30 characters.
constexpr std::size_t kIntTextChars = 29;

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

unsigned TakeBasePrefix(std::string_view text, std::size_t& pos) {
  if (text.size() - pos < 2 || text[pos] != '0') return 10;
  unsigned base = 10;
  switch (text[pos + 1]) {
    case 'x':
      base = 16;
      break;
    case 'o':
      base = 8;
      break;
    case 'b':
      base = 2;
      break;
    default:
      return 10;
  }
  pos += 2;
  return base;
}

}  // namespace

int ProfileIntFromText(std::string_view value, int def) {
  if (value.empty()) return def;
  const std::string_view text = value.substr(0, kIntTextChars);
  std::size_t pos = 0;
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const unsigned base = TakeBasePrefix(text, pos);
  std::uint32_t total = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    total = total * base + static_cast<std::uint32_t>(digit);
  }
  if (negative) total = 0u - total;
  return static_cast<int>(total);
}

}  // namespace vm

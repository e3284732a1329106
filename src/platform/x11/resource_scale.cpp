#include "platform/x11/resource_scale.h"

#include <charconv>

namespace vm::x11 {
namespace {

constexpr std::string_view kDpiKey = "Xft.dpi";
constexpr double kLowestDpi = 48.0;  // 50 %: anything lower is a broken entry
constexpr double kHighestDpi = 480.0;

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

double ScaleOfResources(std::string_view resources) {
  while (!resources.empty()) {
    const size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != kDpiKey) continue;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    double dpi = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    if (error != std::errc() || rest != value.data() + value.size()) return 1.0;
    return dpi >= kLowestDpi && dpi <= kHighestDpi ? dpi / kBaseDpi : 1.0;
  }
  return 1.0;
}

}  // namespace vm::x11

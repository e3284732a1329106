#include "platform/browser_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/window_discovery.h"

namespace vm {

const std::array<std::string_view, 7> kBrowserPrograms = {
    "chrome.exe",
    "msedge.exe",
    "brave.exe",
    "chromium.exe",
    "vivaldi.exe",
    "opera.exe",
    "verimind-practice.exe",
};

const std::array<std::string_view, 6> kBrowserTitleEndings = {
    " - Google Chrome", " - Chromium", " - Microsoft Edge", " - Brave", " - Vivaldi", " - Opera",
};

// Chromium's zoom steps below 100 % are 90, 80, 75, 67, 50, 33 and 25 %; 80, 67, 50 and 33
// are exactly 1/1.25, 1/1.5, 1/2 and 1/3.
const std::array<ZoomForScale, 5> kZoomForScales = {{
    {100, 100, 0},
    {125, 80, 2},
    {150, 67, 4},
    {200, 50, 5},
    {300, 33, 6},
}};

namespace {

constexpr std::string_view kProgramSuffix = ".exe";

bool EndsWithCaseBlind(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         ContainsTextCaseBlind(text.substr(text.size() - ending.size()), ending);
}

}  // namespace

bool IsBrowserProgram(std::string_view program) {
  if (program.empty()) return false;
  return std::any_of(kBrowserPrograms.begin(), kBrowserPrograms.end(), [&](std::string_view p) {
    const std::string_view bare = p.substr(0, p.size() - kProgramSuffix.size());
    return program.size() == p.size()
               ? EndsWithCaseBlind(program, p)
               : program.size() == bare.size() && EndsWithCaseBlind(program, bare);
  });
}

bool HasBrowserTitle(std::string_view title) {
  return std::any_of(kBrowserTitleEndings.begin(), kBrowserTitleEndings.end(),
                     [&](std::string_view ending) { return title.ends_with(ending); });
}

int32_t ScalePercent(double scale) {
  return static_cast<int32_t>(std::lround(scale * 100.0));
}

const ZoomForScale* ZoomForDisplayScale(double scale) {
  const int32_t percent = ScalePercent(scale);
  const auto it = std::find_if(kZoomForScales.begin(), kZoomForScales.end(),
                               [&](const ZoomForScale& z) { return z.scale_percent == percent; });
  return it != kZoomForScales.end() ? &*it : nullptr;
}

}  // namespace vm

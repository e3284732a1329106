#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm {

// Programs whose windows of the Chromium engine's class are browsers. Editors, chat and
// meeting programs built on the same engine share the class but not the program. Our
// practice board stands in for a browser.
extern const std::array<std::string_view, 7> kBrowserPrograms;

// Endings of browser window titles, for windows whose program the system does not tell.
extern const std::array<std::string_view, 6> kBrowserTitleEndings;

// Whether the file name (any case, ".exe" or not) is one of kBrowserPrograms.
bool IsBrowserProgram(std::string_view program);
// Whether a title ends like a browser's ("Pogo - Google Chrome").
bool HasBrowserTitle(std::string_view title);

// How a browser is zoomed so that a page drawn at 100 % fills as many screen pixels at the
// display scale as it does at scale 1: the zoom in percent and the number of zoom-out steps
// from 100 % that reach it.
struct ZoomForScale {
  int32_t scale_percent = 100;
  int32_t zoom_percent = 100;
  int32_t steps_out = 0;
};

// The display scales the browser's zoom steps undo exactly: 100, 125, 150, 200 and 300 %.
extern const std::array<ZoomForScale, 5> kZoomForScales;

// The zoom for a display scale (1.0 at 100 %); null for a scale no zoom step undoes.
const ZoomForScale* ZoomForDisplayScale(double scale);

// The scale in whole percent, rounded.
int32_t ScalePercent(double scale);

}  // namespace vm

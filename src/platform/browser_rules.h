#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// How the browsers of one system show in its windows; each backend supplies its own. A
// fragment matches any part of a class name, with regard to case; a whole class matches the
// whole name.
struct BrowserRules {
  // Classes of top-level windows of the Chromium engine that other programs (editors, chat)
  // share: such a window is a browser only when its program is one of kBrowserPrograms, or,
  // where the system does not name the program, when its title ends like a browser's.
  std::vector<std::string> shared_engine_fragments;
  // Whole classes of Chromium browsers that draw the page in their top-level window, with no
  // child window for it, and that no other program carries.
  std::vector<std::string> page_in_window_classes;
  // A frame that hosts apps of many kinds holds a browser when one of its descendants has a
  // title holding the browser's name (in any case).
  struct HostedBrowser {
    std::string frame_fragment;
    std::string child_title;
  };
  std::vector<HostedBrowser> hosted_browsers;
  // Browsers of other engines that take the zoom keys (Ctrl+0, Ctrl+minus).
  std::vector<std::string> other_zoom_key_fragments;
  // Part (in any case) of the class of the child window that holds the page of a
  // shared-engine browser.
  std::string page_child_fragment;
};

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

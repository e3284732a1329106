#include "game/browser_window.h"

#include <algorithm>

#include "platform/window_discovery.h"

namespace vm {
namespace {

const BrowserRules& Rules(Platform& p) {
  return p.BrowserWindowRules();
}

bool HoldsAny(const std::string& class_name, const std::vector<std::string>& fragments) {
  return std::any_of(fragments.begin(), fragments.end(), [&](const std::string& f) {
    return !f.empty() && ContainsText(class_name, f);
  });
}

// A window of the shared engine's class belongs to a browser only when its program is one; the
// title decides only where the system does not name the program.
bool IsBrowserProgramWindow(Platform& p, WindowHandle window) {
  const std::string program = p.WindowProgramName(window);
  if (!program.empty()) return IsBrowserProgram(program);
  return HasBrowserTitle(p.WindowTitle(window));
}

bool IsHostedBrowser(Platform& p, WindowHandle window, const std::string& class_name) {
  const auto& hosts = Rules(p).hosted_browsers;
  return std::any_of(hosts.begin(), hosts.end(), [&](const BrowserRules::HostedBrowser& h) {
    return !h.frame_fragment.empty() && ContainsText(class_name, h.frame_fragment) &&
           FindChildByTitle(p, window, h.child_title) != 0;
  });
}

void TapKey(Platform& p, Key key) {
  p.PressKey(key);
  p.ReleaseKey(key);
}

}  // namespace

std::string BrowserClassOf(Platform& p, WindowHandle window) {
  std::string name = p.WindowClassName(window);
  if (name.size() > kBrowserClassChars) name.resize(kBrowserClassChars);
  return name;
}

bool IsBrowser(Platform& p, WindowHandle window) {
  return IsBrowser(p, window, BrowserClassOf(p, window));
}

bool IsBrowser(Platform& p, WindowHandle window, const std::string& name) {
  if (HoldsAny(name, Rules(p).shared_engine_fragments)) return IsBrowserProgramWindow(p, window);
  if (DrawsPageInWindow(p, name)) return true;
  return IsHostedBrowser(p, window, name);
}

bool DrawsPageInWindow(Platform& p, const std::string& class_name) {
  const auto& classes = Rules(p).page_in_window_classes;
  return std::find(classes.begin(), classes.end(), class_name) != classes.end();
}

bool IsChromiumBrowser(Platform& p, const std::string& class_name) {
  return HoldsAny(class_name, Rules(p).shared_engine_fragments) || DrawsPageInWindow(p, class_name);
}

bool TakesZoomKeys(Platform& p, const std::string& class_name) {
  return IsChromiumBrowser(p, class_name) ||
         HoldsAny(class_name, Rules(p).other_zoom_key_fragments);
}

WindowHandle PageContentWindow(Platform& p, WindowHandle browser, const std::string& class_name) {
  if (DrawsPageInWindow(p, class_name)) return browser;
  return FindChildByClass(p, browser, Rules(p).page_child_fragment);
}

// Ctrl+0 puts the page at 100 %; each Ctrl+minus then takes one zoom step down.
void SendZoom(Platform& p, const ZoomForScale& zoom) {
  p.PressKey(Key::kControl);
  TapKey(p, Key::kZero);
  for (int32_t i = 0; i < zoom.steps_out; ++i) TapKey(p, Key::kMinus);
  p.ReleaseKey(Key::kControl);
}

}  // namespace vm

#include "game/browser_window.h"

#include <algorithm>

#include "platform/window_discovery.h"

namespace vm {
namespace {

const BrowserRules& Rules() {
  return ActivePlatform().BrowserWindowRules();
}

bool HoldsAny(const std::string& class_name, const std::vector<std::string>& fragments) {
  return std::any_of(fragments.begin(), fragments.end(), [&](const std::string& f) {
    return !f.empty() && ContainsText(class_name, f);
  });
}

// A window of the shared engine's class belongs to a browser only when its program is one; the
// title decides only where the system does not name the program.
bool IsBrowserProgramWindow(WindowHandle window) {
  Platform& p = ActivePlatform();
  const std::string program = p.WindowProgramName(window);
  if (!program.empty()) return IsBrowserProgram(program);
  return HasBrowserTitle(p.WindowTitle(window));
}

bool IsHostedBrowser(WindowHandle window, const std::string& class_name) {
  const auto& hosts = Rules().hosted_browsers;
  return std::any_of(hosts.begin(), hosts.end(), [&](const BrowserRules::HostedBrowser& h) {
    return !h.frame_fragment.empty() && ContainsText(class_name, h.frame_fragment) &&
           FindChildByTitle(window, h.child_title) != 0;
  });
}

void TapKey(Platform& p, Key key) {
  p.PressKey(key);
  p.ReleaseKey(key);
}

}  // namespace

std::string BrowserClassOf(WindowHandle window) {
  std::string name = ActivePlatform().WindowClassName(window);
  if (name.size() > kBrowserClassChars) name.resize(kBrowserClassChars);
  return name;
}

bool IsBrowser(WindowHandle window) {
  return IsBrowser(window, BrowserClassOf(window));
}

bool IsBrowser(WindowHandle window, const std::string& name) {
  if (HoldsAny(name, Rules().shared_engine_fragments)) return IsBrowserProgramWindow(window);
  if (DrawsPageInWindow(name)) return true;
  return IsHostedBrowser(window, name);
}

bool DrawsPageInWindow(const std::string& class_name) {
  const auto& classes = Rules().page_in_window_classes;
  return std::find(classes.begin(), classes.end(), class_name) != classes.end();
}

bool IsChromiumBrowser(const std::string& class_name) {
  return HoldsAny(class_name, Rules().shared_engine_fragments) || DrawsPageInWindow(class_name);
}

bool TakesZoomKeys(const std::string& class_name) {
  return IsChromiumBrowser(class_name) || HoldsAny(class_name, Rules().other_zoom_key_fragments);
}

WindowHandle PageContentWindow(WindowHandle browser, const std::string& class_name) {
  if (DrawsPageInWindow(class_name)) return browser;
  return FindChildByClass(browser, Rules().page_child_fragment);
}

// Ctrl+0 puts the page at 100 %; each Ctrl+minus then takes one zoom step down.
void SendZoom(const ZoomForScale& zoom) {
  Platform& p = ActivePlatform();
  p.PressKey(Key::kControl);
  TapKey(p, Key::kZero);
  for (int32_t i = 0; i < zoom.steps_out; ++i) TapKey(p, Key::kMinus);
  p.ReleaseKey(Key::kControl);
}

}  // namespace vm

#include "game/browser_window.h"

#include "platform/window_discovery.h"

namespace vm {
namespace {

constexpr size_t kClassNameLimit = 100;

// A window of the engine's class belongs to a browser only when its program is one; the
// title decides only where the system does not name the program.
bool IsBrowserProgramWindow(WindowHandle window) {
  Platform& p = ActivePlatform();
  const std::string program = p.WindowProgramName(window);
  if (!program.empty()) return IsBrowserProgram(program);
  return HasBrowserTitle(p.WindowTitle(window));
}

constexpr uint16_t kControlKey = 0x11;
constexpr uint16_t kZeroKey = 0x30;
constexpr uint16_t kMinusKey = 0xBD;

void TapKey(Platform& p, uint16_t key) {
  p.SendKeyEvent({key, 0});
  p.SendKeyEvent({key, kKeyEventKeyUp});
}

}  // namespace

std::string BrowserClassOf(WindowHandle window) {
  std::string name = ActivePlatform().WindowClassName(window);
  if (name.size() > kClassNameLimit) name.resize(kClassNameLimit);
  return name;
}

bool IsBrowser(WindowHandle window) {
  const std::string name = BrowserClassOf(window);
  if (ContainsText(name, "Chrome_WidgetWin_1")) return IsBrowserProgramWindow(window);
  // X11 browsers are named by their own class, which no other program carries.
  if (IsPageInWindowBrowserClass(name)) return true;
  return ContainsText(name, "ApplicationFrameWindow") &&
         FindChildByTitle(window, "Microsoft Edge") != 0;
}

bool DrawsPageInWindow(const std::string& class_name) {
  return IsPageInWindowBrowserClass(class_name);
}

bool IsChromiumBrowser(const std::string& class_name) {
  return ContainsText(class_name, "Chrome_WidgetWin_1") || DrawsPageInWindow(class_name);
}

bool TakesZoomKeys(const std::string& class_name) {
  return IsChromiumBrowser(class_name) || ContainsText(class_name, "IEFrame") ||
         ContainsText(class_name, "MozillaWindowClass");
}

WindowHandle PageContentWindow(WindowHandle browser, const std::string& class_name) {
  if (DrawsPageInWindow(class_name)) return browser;
  return FindChildByClass(browser, "Chrome_RenderWidgetHostHWND");
}

// Ctrl+0 puts the page at 100 %; each Ctrl+minus then takes one zoom step down.
void SendZoom(const ZoomForScale& zoom) {
  Platform& p = ActivePlatform();
  p.SendKeyEvent({kControlKey, 0});
  TapKey(p, kZeroKey);
  for (int32_t i = 0; i < zoom.steps_out; ++i) TapKey(p, kMinusKey);
  p.SendKeyEvent({kControlKey, kKeyEventKeyUp});
}

}  // namespace vm

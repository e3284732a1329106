#include "platform/x11/browser_classes.h"

namespace vm::x11 {

BrowserRules X11BrowserRules() {
  BrowserRules rules;
  rules.page_in_window_classes = {"Chromium", "Google-chrome", "Microsoft-edge", "Brave-browser"};
  return rules;
}

}  // namespace vm::x11

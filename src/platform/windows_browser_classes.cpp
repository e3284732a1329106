#include "platform/windows_browser_classes.h"

namespace vm {

BrowserRules Win32BrowserRules() {
  BrowserRules rules;
  // Chrome, Edge, Brave and the others, but also Electron programs such as editors and chat.
  rules.shared_engine_fragments = {"Chrome_WidgetWin_1"};
  // The frame of store apps, the old Edge among them.
  rules.hosted_browsers = {{"ApplicationFrameWindow", "Microsoft Edge"}};
  // Internet Explorer and Firefox.
  rules.other_zoom_key_fragments = {"IEFrame", "MozillaWindowClass"};
  rules.page_child_fragment = "Chrome_RenderWidgetHostHWND";
  return rules;
}

}  // namespace vm

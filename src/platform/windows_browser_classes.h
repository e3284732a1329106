#pragma once

#include "platform/browser_rules.h"

namespace vm {

// The browsers of a Windows desktop by their window classes: plain data, so the fake system
// plays a Windows desktop's browsers with it on every build.
BrowserRules Win32BrowserRules();

}  // namespace vm

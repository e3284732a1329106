#pragma once

#include "platform/platform.h"
#include "ui/win32/windows_api.h"

namespace vm {

// Whether window belongs to this program and is not main_dialog: one of the program's own
// dialogs (options, About, bug report) that the user is working in.
bool IsOtherOwnWindow(WindowHandle window, HWND main_dialog);

}  // namespace vm

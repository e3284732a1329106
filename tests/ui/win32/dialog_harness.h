#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "image/image_buffer.h"
#include "ui/edge_rect.h"
#include "ui/win32/windows_api.h"

namespace vm {

// Runs this thread's messages for ms milliseconds.
void PumpFor(unsigned ms);
// Runs messages until done() holds or timeout_ms pass; returns done().
bool PumpUntil(const std::function<bool()>& done, unsigned timeout_ms = 3000);

// A control's rectangle in its parent's client coordinates.
EdgeRect ControlRect(HWND parent, int id);
EdgeRect WindowRectOf(HWND window);
EdgeRect ClientRectOf(HWND window);

// What the screen shows of a window's client area, as the user sees it.
ImageBuffer CaptureClient(HWND window);

// Clicks a dialog's button the way the dialog manager reports it.
void ClickButton(HWND dialog, int id);

// Acts on a modal window once it shows (a dialog by its title, or a pop-up menu by its class
// "#32768"): calls act with the window from this thread's message loop.
void WhenWindowShows(const std::string& title, std::function<void(HWND)> act);
void WhenClassShows(const std::string& class_name, std::function<void(HWND)> act);

// The settings file the program reads and writes in this process, and its bytes; "" when
// there is none.
std::string SettingsFileText();
void RemoveSettingsFile();

}  // namespace vm

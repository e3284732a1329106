#pragma once

#include <cstddef>

#include "ui/win32/windows_api.h"

namespace vm {

// What a message handler did: handled with a result, or left to the default processing.
struct MessageResult {
  bool handled = false;
  LRESULT value = 0;
};
inline constexpr MessageResult kNotHandled{false, 0};
inline constexpr MessageResult Handled(LRESULT value = 0) {
  return {true, value};
}

inline constexpr UINT kAnyNotification = 0xFFFFFFFFu;

// One line of a class's static message table: a window message bound to a handler taking the
// message's parameters, or a command (menu item or control notification) bound to a handler
// without any.
template <typename T>
struct MessageEntry {
  UINT message = 0;
  UINT id = 0;
  UINT code = kAnyNotification;
  MessageResult (T::*on_message)(WPARAM, LPARAM) = nullptr;
  void (T::*on_command)() = nullptr;
};

template <typename T>
constexpr MessageEntry<T> OnMessage(UINT message, MessageResult (T::*handler)(WPARAM, LPARAM)) {
  return {message, 0, kAnyNotification, handler, nullptr};
}

// Menu and tray commands: any notification code.
template <typename T>
constexpr MessageEntry<T> OnCommand(UINT id, void (T::*handler)()) {
  return {WM_COMMAND, id, kAnyNotification, nullptr, handler};
}

// A control's notification, e.g. BN_CLICKED or CBN_SELCHANGE.
template <typename T>
constexpr MessageEntry<T> OnNotify(UINT id, UINT code, void (T::*handler)()) {
  return {WM_COMMAND, id, code, nullptr, handler};
}

// Runs the first entry of the table that matches; false when none does or its handler left
// the message to the default.
template <typename T, std::size_t N>
bool DispatchTable(const MessageEntry<T> (&table)[N], T& target, UINT message, WPARAM wparam,
                   LPARAM lparam, LRESULT& result) {
  for (const MessageEntry<T>& entry : table) {
    if (entry.message != message) continue;
    if (message == WM_COMMAND) {
      if (entry.id != LOWORD(wparam)) continue;
      if (entry.code != kAnyNotification && entry.code != HIWORD(wparam)) continue;
    }
    if (entry.on_command != nullptr) {
      (target.*entry.on_command)();
      result = 0;
      return true;
    }
    const MessageResult r = (target.*entry.on_message)(wparam, lparam);
    if (r.handled) result = r.value;
    return r.handled;
  }
  return false;
}

}  // namespace vm

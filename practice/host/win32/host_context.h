#pragma once

#include <cstdint>

#include "image/image_buffer.h"
#include "platform/win32/win32_headers.h"
#include "practice/engine/board.h"
#include "practice/engine/board_log.h"

namespace vm::practice {

// What the two windows of the host share; it outlives both.
struct HostContext {
  Board* board = nullptr;
  BoardLogFile* log = nullptr;
  HWND frame = nullptr;
  HWND page = nullptr;
  ImageBuffer page_picture;  // the board's page as last drawn
  uint64_t drawn_version = UINT64_MAX;
  ImageBuffer frame_picture;  // the browser frame for the frame's current size
  bool tracking_leave = false;

  // After the board was told something: the log gets the new events and the page is painted
  // again when its picture moved.
  void AfterBoardChange() {
    if (log != nullptr && log->IsOpen()) log->WriteNew(board->Events());
    if (page != nullptr && board->Version() != drawn_version) InvalidateRect(page, nullptr, FALSE);
  }
};

// Ctrl+0, the browser's zoom reset: accepted and noted, the page stays at its size.
inline bool IsZoomReset(WPARAM key) {
  return (key == '0' || key == VK_NUMPAD0) && GetKeyState(VK_CONTROL) < 0;
}

}  // namespace vm::practice

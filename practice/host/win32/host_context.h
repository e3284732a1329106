#pragma once

#include <cstdint>

#include "image/image_buffer.h"
#include "platform/win32/win32_headers.h"
#include "practice/engine/board.h"
#include "practice/engine/board_log.h"
#include "practice/engine/page_zoom.h"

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
  PageZoom zoom;
  uint32_t dpi = 96;           // of the frame's monitor
  bool plain = false;          // no game: every key, resize and click is only logged
  bool shown = false;          // the window is up; sizes from here on are logged
  ImageBuffer scaled_picture;  // page_picture at the zoom and scale it was drawn for
  uint64_t scaled_version = UINT64_MAX;
  PageZoom::Factor scaled_factor;

  PageZoom::Factor Factor() const { return zoom.ScreenFactor(dpi); }

  // After the board was told something: the log gets the new events and the page is painted
  // again when its picture moved.
  void AfterBoardChange() {
    if (log != nullptr && log->IsOpen()) log->WriteNew(board->Events());
    if (page != nullptr && board->Version() != drawn_version) InvalidateRect(page, nullptr, FALSE);
  }
};

// A key pressed in either window: Ctrl+0, Ctrl+minus and Ctrl+plus zoom the page as a
// browser does, and are logged; a plain page logs every key. True when the key was used.
bool HandleKey(HostContext& context, WPARAM key);

// Notes something the host saw (a plain page's input, a zoom step) at the board's clock.
void NoteHostEvent(HostContext& context, BoardEvent event);

}  // namespace vm::practice

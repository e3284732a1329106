#include "practice/host/win32/host_context.h"

namespace vm::practice {
namespace {

bool ControlHeld() {
  return GetKeyState(VK_CONTROL) < 0;
}

// One zoom step, logged with the zoom it reached; the page is drawn again at the new size.
void NoteZoom(HostContext& c, BoardEventKind kind) {
  BoardEvent event{kind};
  event.value = c.zoom.Percent();
  NoteHostEvent(c, event);
  if (c.page != nullptr) InvalidateRect(c.page, nullptr, FALSE);
}

}  // namespace

void NoteHostEvent(HostContext& c, BoardEvent event) {
  c.board->Note(event, GetTickCount());
  c.AfterBoardChange();
}

bool HandleKey(HostContext& c, WPARAM key) {
  if (c.plain) {
    BoardEvent event{BoardEventKind::kKey};
    event.value = static_cast<int32_t>(key);
    NoteHostEvent(c, event);
    return true;
  }
  if (!ControlHeld()) return false;
  if (key == '0' || key == VK_NUMPAD0) {
    c.zoom.Reset();
    c.board->NoteZoomReset(GetTickCount());
    c.AfterBoardChange();
    if (c.page != nullptr) InvalidateRect(c.page, nullptr, FALSE);
    return true;
  }
  if (key == VK_OEM_MINUS || key == VK_SUBTRACT) {
    c.zoom.Out();
    NoteZoom(c, BoardEventKind::kZoomOut);
    return true;
  }
  if (key == VK_OEM_PLUS || key == VK_ADD) {
    c.zoom.In();
    NoteZoom(c, BoardEventKind::kZoomIn);
    return true;
  }
  return false;
}

}  // namespace vm::practice

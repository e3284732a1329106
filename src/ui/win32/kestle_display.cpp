#include "ui/win32/kestle_display.h"

#include "settings/settings.h"
#include "ui/game_hint.h"
#include "ui/win32/gdi.h"

namespace vm {

const MessageEntry<KestleDisplay> KestleDisplay::kMessages[] = {
    OnMessage(WM_PAINT, &KestleDisplay::OnPaint),
    OnMessage(WM_ERASEBKGND, &KestleDisplay::OnEraseBkgnd),
};

bool KestleDisplay::ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  return DispatchTable(kMessages, *this, message, wparam, lparam, result);
}

void KestleDisplay::SetScreenState(const std::string& state) {
  picture_.SetScreenState(state);
  Invalidate(true);
}

void KestleDisplay::SetTargets(const std::vector<int>& targets) {
  SetGameHintTargets(picture_, targets, game_);
  Invalidate(true);
}

// The whole display is drawn as one picture and reaches the window in one copy, so it never
// shows half drawn.
MessageResult KestleDisplay::OnPaint(WPARAM, LPARAM) {
  CPaintDC dc(hwnd_);
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (dc.GetSafeHdc() == nullptr || width <= 0 || height <= 0) return Handled();
  CBitmap shown;
  if (!shown.CreateFromImage(
          picture_.Paint(width, height, GameHintSources(art_, game_), Settings.AlwaysHint))) {
    return Handled();
  }
  MemoryDC memory(dc.GetSafeHdc());
  Selection selected(memory.GetSafeHdc(), shown.GetSafeHandle());
  if (selected.ok()) dc.BitBlt(0, 0, width, height, memory.GetSafeHdc(), 0, 0, SRCCOPY);
  return Handled();
}

MessageResult KestleDisplay::OnEraseBkgnd(WPARAM, LPARAM) {
  return Handled(0);
}

}  // namespace vm

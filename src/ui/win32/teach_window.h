#pragma once

#include <functional>
#include <string>

#include "game/teach_desk.h"
#include "game/teach_session.h"
#include "platform/win32/gdi_guards.h"
#include "ui/win32/windows_api.h"

namespace vm {

class GameScreen;

// The window that teaches Verimind the game's look: it draws a TeachSession (the capture at
// 1:1, a magnifier around the pointer, the cut pictures, the words) and forwards the buttons
// and the landmark click to it. It steps aside while the session captures the game.
class TeachWindow {
 public:
  TeachWindow(GameScreen& game, std::string pictures_folder, std::function<void()> on_closed);
  ~TeachWindow();
  TeachWindow(const TeachWindow&) = delete;
  TeachWindow& operator=(const TeachWindow&) = delete;

  // Opens the window, owned by owner; false when it could not be made.
  bool Create(HWND owner);
  bool IsOpen() const { return hwnd_ != nullptr; }
  HWND GetSafeHwnd() const { return hwnd_; }
  void BringToFront() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnViewMessage(HWND view, UINT message, WPARAM wparam, LPARAM lparam);

  void MakeControls();
  void LayOut();
  void Refresh();
  void OnCommand(int id);
  void OnTick();
  void StepAside();
  void ShowOwner();
  void AfterLandmark();
  void PlaceBesideGame();
  void PaintView(HWND view, HDC dc);
  void PaintCapture(HDC dc, const RECT& area);
  void PaintMagnifier(HDC dc, const RECT& area);
  void PaintCuts(HDC dc, const RECT& area);
  int Scaled(int pixels) const { return pixels * dpi_ / 96; }

  TeachSession session_;
  GameTeachDesk desk_;
  std::function<void()> on_closed_;
  HWND hwnd_ = nullptr;
  HWND capture_view_ = nullptr;
  HWND magnifier_ = nullptr;
  HWND cuts_view_ = nullptr;
  int dpi_ = 96;
  GdiFont font_;
  GdiFont bold_font_;
  GdiBitmap capture_bitmap_;
  SIZE capture_size_{0, 0};
  POINT pointer_{-1, -1};         // over the capture, in its pixels
  POINT scroll_{0, 0};            // the capture's pixel at the view's corner
  unsigned picture_changes_ = 0;  // of the session, as last passed on to the tracker
  bool hid_owner_ = false;        // the main dialog, while the window steps aside
};

}  // namespace vm

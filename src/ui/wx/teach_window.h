#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "game/teach_session.h"

class wxButton;
class wxStaticText;

namespace vm {

class TeachCapturePanel;
class TeachMagnifier;
class TeachCutsPanel;

// The window that teaches Verimind the game's look: for each screen it names the screen and
// its landmark, captures the game window when the user presses Capture (stepping aside while
// it does), shows the capture at 1:1 with a magnifier, takes the landmark from a click on the
// capture (or finds it itself where it can), shows the cut pictures and what a read with them
// found, and saves them only when that read finds the screen. It never clicks in the game.
class TeachWindow : public wxDialog {
 public:
  // on_pictures_changed runs after each save or return to the built-in pictures; on_closed
  // once the window is gone.
  TeachWindow(wxWindow* parent, TeachDesk& desk, const std::string& pictures_folder,
              std::function<void()> on_pictures_changed, std::function<void()> on_closed);
  ~TeachWindow() override;

  TeachSession& Session() { return session_; }
  // The capture was clicked at this pixel.
  void LandmarkClicked(Point at);
  void PointerOver(Point at);
  // Shows the session's screen, step, capture and pictures.
  void ShowFlow();
  // As the Capture button does.
  void PressCapture();
  // As the Find it button does: Verimind looks for the landmark in the capture itself.
  void PressFind();
  // Capturing, or the pointer on the game's buttons: the window is out of the way.
  bool Busy() const { return session_.Busy(); }

 private:
  void OnCapture(wxCommandEvent&);
  void OnFind(wxCommandEvent&);
  void AfterLandmark();
  void OnNext(wxCommandEvent&);
  void OnBack(wxCommandEvent&);
  void OnBuiltIn(wxCommandEvent&);
  void OnClose(wxCloseEvent&);
  void OnTick(wxTimerEvent&);
  // The window steps aside while the session is busy.
  void StartErrand();
  void EndErrand();
  void PlaceBesideGame();

  TeachSession session_;
  TeachDesk& desk_;
  std::function<void()> on_pictures_changed_;
  std::function<void()> on_closed_;
  unsigned picture_changes_ = 0;
  wxStaticText* title_ = nullptr;
  wxStaticText* advice_ = nullptr;
  wxStaticText* result_ = nullptr;
  TeachCapturePanel* picture_ = nullptr;
  TeachMagnifier* magnifier_ = nullptr;
  TeachCutsPanel* cuts_ = nullptr;
  wxButton* capture_ = nullptr;
  wxButton* find_ = nullptr;
  int wrap_width_ = 0;
  wxTimer timer_;
  bool hid_parent_ = false;
};

}  // namespace vm

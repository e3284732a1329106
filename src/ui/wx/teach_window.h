#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "image/image_buffer.h"
#include "ui/teach_flow.h"

class wxButton;
class wxStaticText;

namespace vm {

class TeachCapturePanel;
class TeachMagnifier;
class TeachCutsPanel;

// The window that teaches Verimind the game's look: for each screen it names the screen and
// its landmark, captures the game window when the user presses Capture (stepping aside while
// it does), shows the capture at 1:1 with a magnifier, takes the landmark from a click on the
// capture, shows the cut pictures and what a read with them found, and saves them only when
// that read finds the screen. It never clicks in the game.
class TeachWindow : public wxDialog {
 public:
  // on_closed runs once the window is gone.
  TeachWindow(wxWindow* parent, FlowDesk& desk, const std::string& pictures_folder,
              std::function<void()> on_closed);
  ~TeachWindow() override;

  TeachFlow& Flow() { return flow_; }
  // The capture was clicked at this pixel.
  void LandmarkClicked(Point at);
  void PointerOver(Point at);
  // Shows the flow's screen, step, capture and pictures.
  void ShowFlow();
  // As the Capture button does.
  void PressCapture();
  // Capturing, or the pointer on the game's buttons: the window is out of the way.
  bool Busy() const { return errand_ != Errand::kNone; }

 private:
  enum class Errand { kNone, kCapture, kPointing };

  void OnCapture(wxCommandEvent&);
  void OnNext(wxCommandEvent&);
  void OnBack(wxCommandEvent&);
  void OnBuiltIn(wxCommandEvent&);
  void OnClose(wxCloseEvent&);
  void OnTick(wxTimerEvent&);
  void StartErrand(Errand errand);
  void EndErrand();
  void TickCapture();
  void TickPointing();

  FlowDesk& desk_;
  TeachFlow flow_;
  std::function<void()> on_closed_;
  wxStaticText* title_ = nullptr;
  wxStaticText* advice_ = nullptr;
  wxStaticText* result_ = nullptr;
  TeachCapturePanel* picture_ = nullptr;
  TeachMagnifier* magnifier_ = nullptr;
  TeachCutsPanel* cuts_ = nullptr;
  wxButton* capture_ = nullptr;
  int wrap_width_ = 0;
  wxTimer timer_;
  Errand errand_ = Errand::kNone;
  bool hid_parent_ = false;
  int ticks_ = 0;
  ImageBuffer last_;  // the previous tick's capture: a capture is kept once two agree
  std::string why_;
  Point landmark_;
  std::vector<Point> spots_;
  size_t spot_ = 0;
  std::vector<ImageBuffer> pointer_captures_;
};

}  // namespace vm

#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

#include "ui/hint_picture.h"

namespace vm {

// The hint area of the main dialog, painted from the portable hint picture.
class KestleDisplay : public wxWindow {
 public:
  KestleDisplay(wxWindow* parent, int id);

  void SetScreenState(const std::string& state);
  void SetTargets(const std::vector<int>& targets);

  const HintPicture& Picture() const { return picture_; }

 private:
  void OnPaint(wxPaintEvent& event);

  HintPicture picture_;
};

}  // namespace vm

#pragma once

#include <wx/window.h>

namespace vm {

// Places a control at a rectangle given in the dialog units of the Windows templates, so
// both front ends share one layout.
void PlaceInDialogUnits(wxWindow* control, int x, int y, int width, int height);

// The client size of a template of width x height dialog units.
wxSize DialogUnitsSize(wxWindow* dialog, int width, int height);

}  // namespace vm

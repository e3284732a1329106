#include "ui/wx/dialog_units.h"

namespace vm {

void PlaceInDialogUnits(wxWindow* control, int x, int y, int width, int height) {
  wxWindow* dialog = control->GetParent();
  const wxPoint at = dialog->ConvertDialogToPixels(wxPoint(x, y));
  const wxSize size = dialog->ConvertDialogToPixels(wxSize(width, height));
  control->SetSize(at.x, at.y, size.GetWidth(), size.GetHeight());
}

wxSize DialogUnitsSize(wxWindow* dialog, int width, int height) {
  return dialog->ConvertDialogToPixels(wxSize(width, height));
}

}  // namespace vm

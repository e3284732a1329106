#pragma once

#include <string>

#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace vm {

// The window that shows how far an import of questions got. It is not modal: the main window
// and the game go on while it shows.
class ImportProgress : public wxDialog {
 public:
  explicit ImportProgress(wxWindow* parent);
  // progress: 0 to kImportBarRange.
  void ShowProgress(int progress, const std::string& text);

  wxGauge* bar = nullptr;
  wxStaticText* label = nullptr;
};

}  // namespace vm

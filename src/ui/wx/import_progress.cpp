#include "ui/wx/import_progress.h"

#include <wx/sizer.h>

#include "ui/import_run.h"

namespace vm {
namespace {

constexpr int kBarWidth = 300;
constexpr int kMargin = 10;

}  // namespace

ImportProgress::ImportProgress(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, kImportTitle, wxDefaultPosition, wxDefaultSize, wxCAPTION) {
  SetName("import progress");
  auto* column = new wxBoxSizer(wxVERTICAL);
  label = new wxStaticText(this, wxID_ANY, "");
  bar = new wxGauge(this, wxID_ANY, kImportBarRange, wxDefaultPosition, wxSize(kBarWidth, -1));
  column->Add(label, 0, wxALL | wxEXPAND, kMargin);
  column->Add(bar, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, kMargin);
  SetSizerAndFit(column);
}

void ImportProgress::ShowProgress(int progress, const std::string& text) {
  bar->SetValue(progress);
  label->SetLabel(text);
  if (!IsShown()) wxDialog::Show();
}

}  // namespace vm

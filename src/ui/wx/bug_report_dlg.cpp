#include "ui/wx/bug_report_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace vm {
namespace {

const wxColour kProblemColour(170, 0, 0);
constexpr int kGap = 10;

}  // namespace

BugReportDlg::BugReportDlg(wxWindow* parent, ReportSender send)
    : wxDialog(parent, wxID_ANY, "Send Bug Report", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxSTAY_ON_TOP),
      send_(std::move(send)) {
  SetName("bug report");
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(
      new wxStaticText(this, wxID_ANY,
                       "What happened? The report keeps a picture of the game window only."),
      0, wxALL, kGap);
  text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(390, 140), wxTE_MULTILINE);
  column->Add(text, 1, wxLEFT | wxRIGHT | wxEXPAND, kGap);
  problem = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(390, 32));
  problem->SetForegroundColour(kProblemColour);
  column->Add(problem, 0, wxALL | wxEXPAND, kGap);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* send_button = new wxButton(this, wxID_OK, "Send");
  buttons->Add(send_button, 0, wxRIGHT, kGap);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
  send_button->SetDefault();
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSend(); }, wxID_OK);
  SetSizerAndFit(column);
  CentreOnScreen();
}

void BugReportDlg::OnSend() {
  const std::string why = send_ ? send_(text->GetValue().utf8_string()) : std::string();
  if (!why.empty()) {
    problem->SetLabel(wxString::FromUTF8(why));
    problem->Wrap(problem->GetSize().GetWidth());
    text->SetFocus();
    return;
  }
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
  }
}

}  // namespace vm

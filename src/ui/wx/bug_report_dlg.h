#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vm {

// What Send does with the user's text: "" when the report is made, otherwise what went wrong.
using ReportSender = std::function<std::string(const std::string& description)>;

// "Send Bug Report": the user's words, Send and Cancel. A failed Send shows what went wrong
// and keeps the window and its text, so nothing typed is lost.
class BugReportDlg : public wxDialog {
 public:
  BugReportDlg(wxWindow* parent, ReportSender send);

  void OnSend();

  wxTextCtrl* text = nullptr;
  wxStaticText* problem = nullptr;

 private:
  ReportSender send_;
};

}  // namespace vm

#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/stattext.h>

namespace vm {

// "About Verimind": version, rights, the two links, the legal and trademark texts and where
// the program keeps its files.
class CAboutDlg : public wxDialog {
 public:
  using PageOpener = std::function<void(const std::string& page)>;
  CAboutDlg(wxWindow* parent, PageOpener open_page);

  wxStaticText* web_link = nullptr;
  wxStaticText* contact_link = nullptr;
  wxStaticText* legal = nullptr;
  wxStaticText* trademark = nullptr;
  wxStaticText* files = nullptr;

 private:
  wxStaticText* MakeLink(int id, const char* text, const char* page);

  PageOpener open_page_;
};

}  // namespace vm

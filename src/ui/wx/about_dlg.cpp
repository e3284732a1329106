#include "ui/wx/about_dlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>

#include "settings/file_locations.h"
#include "settings/program_version.h"
#include "ui/maker_info.h"
#include "ui/resource_ids.h"
#include "ui/wx/dialog_units.h"
#include "ui/wx/wx_pictures.h"

namespace vm {
namespace {

constexpr const char* kRights = "Copyright (C) 2024 Verimind.\nAll rights reserved.";
const wxColour kLinkColour(0, 0, 255);

template <typename T>
T* Placed(T* control, int x, int y, int w, int h) {
  PlaceInDialogUnits(control, x, y, w, h);
  return control;
}

wxStaticText* SmallText(wxWindow* parent, int id, const char* text, long style) {
  auto* control = new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize,
                                   style | wxST_NO_AUTORESIZE);
  wxFont font = control->GetFont();
  font.SetPixelSize(wxSize(5, 11));
  font.SetWeight(wxFONTWEIGHT_LIGHT);
  control->SetFont(font);
  return control;
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, PageOpener open_page)
    : wxDialog(parent, wxID_ANY, "About Verimind"), open_page_(std::move(open_page)) {
  SetName("about");
  Placed(new wxStaticBitmap(this, wxID_ANY, PictureIcon(IDR_MAINFRAME)), 11, 17, 20, 20);
  Placed(new wxStaticText(this, wxID_ANY, kProgramVersion), 40, 10, 119, 8);
  Placed(new wxStaticText(this, wxID_ANY, kRights), 40, 25, 181, 25);
  Placed(new wxButton(this, wxID_OK, "OK"), 180, 7, 50, 14)->SetDefault();
  Placed(new wxStaticText(this, wxID_ANY, "Contact", wxDefaultPosition, wxDefaultSize,
                          wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE),
         9, 51, 88, 8);
  Placed(new wxStaticText(this, wxID_ANY, "Website", wxDefaultPosition, wxDefaultSize,
                          wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE),
         137, 51, 88, 8);
  web_link = Placed(MakeLink(IDC_WEB_LINK, kMakerSiteText, kMakerSitePage), 141, 61, 89, 11);
  contact_link = Placed(MakeLink(IDC_CONTACT_LINK, kContactText, kContactPage), 7, 61, 110, 11);
  legal = Placed(
      SmallText(this, IDC_LEGAL_TEXT, kLegalWarning, wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN),
      7, 74, 223, 24);
  trademark = Placed(SmallText(this, IDC_TRADEMARK_TEXT, kTrademarkNotice,
                               wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN),
                     7, 99, 223, 37);
  files = Placed(new wxStaticText(this, IDC_FILES_TEXT, FileLocationText(), wxDefaultPosition,
                                  wxDefaultSize, wxST_NO_AUTORESIZE),
                 7, 140, 223, 22);
  legal->Wrap(legal->GetSize().GetWidth() - 4);
  trademark->Wrap(trademark->GetSize().GetWidth() - 4);
  files->Wrap(files->GetSize().GetWidth());
  SetClientSize(DialogUnitsSize(this, 237, 166));
  CentreOnParent();
}

wxStaticText* CAboutDlg::MakeLink(int id, const char* text, const char* page) {
  auto* link = new wxStaticText(this, id, text, wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  link->SetForegroundColour(kLinkColour);
  link->SetCursor(wxCursor(wxCURSOR_HAND));
  const std::string target = page;
  link->Bind(wxEVT_LEFT_DOWN, [this, target](wxMouseEvent& event) {
    if (open_page_) open_page_(target);
    event.Skip();
  });
  return link;
}

}  // namespace vm

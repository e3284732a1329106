#include "ui/wx/web_page.h"

#include <wx/utils.h>

#include "settings/file_locations.h"

namespace vm {

void OpenShippedPage(const std::string& name) {
  wxLaunchDefaultBrowser("file://" + wxString::FromUTF8(ShippedFilePath(name)));
}

}  // namespace vm

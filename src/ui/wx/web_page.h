#pragma once

#include <string>

namespace vm {

// Opens one of the pages shipped with the program (by file name, from the share folder or
// beside the program) in the user's browser.
void OpenShippedPage(const std::string& name);

}  // namespace vm

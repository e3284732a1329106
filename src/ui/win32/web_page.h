#pragma once

#include <string>

namespace vm {

// Opens a web page in the user's browser; tests put a recorder in its place.
using WebPageOpener = void (*)(const std::string& url);
void SetWebPageOpener(WebPageOpener opener);
void OpenWebPage(const std::string& url);

}  // namespace vm

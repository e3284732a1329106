#include "ui/win32/web_page.h"

#include "ui/win32/windows_api.h"

namespace vm {
namespace {

void ShellOpen(const std::string& url) {
  ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOW);
}

WebPageOpener g_opener = &ShellOpen;

}  // namespace

void SetWebPageOpener(WebPageOpener opener) {
  g_opener = opener != nullptr ? opener : &ShellOpen;
}

void OpenWebPage(const std::string& url) {
  g_opener(url);
}

}  // namespace vm

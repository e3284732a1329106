#include "practice/host/win32/console_text.h"

#include "platform/win32/win32_headers.h"

namespace vm::practice {

void WriteToConsole(const std::string& text) {
  HANDLE out = GetStdHandle(STD_ERROR_HANDLE);
  bool attached = false;
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    // A program of the window subsystem gets no console of its own.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    attached = true;
    out =
        CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  if (out != nullptr && out != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  if (attached) {
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    FreeConsole();
  }
}

}  // namespace vm::practice

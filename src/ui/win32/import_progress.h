#pragma once

#include <string>

#include "ui/win32/windows_api.h"

namespace vm {

// The window that shows how far an import of questions got: a caption, a line of text and a
// progress bar, owned by the main window. It is not modal: the main window and the game go on.
class ImportProgress {
 public:
  ImportProgress() = default;
  ~ImportProgress() { Close(); }
  ImportProgress(const ImportProgress&) = delete;
  ImportProgress& operator=(const ImportProgress&) = delete;

  // Opens the window over the owner when it is not open; progress: 0 to kImportBarRange.
  void Show(HWND owner, int progress, const std::string& text);
  void Raise();
  void Close();

 private:
  HWND window_ = nullptr;
  HWND label_ = nullptr;
  HWND bar_ = nullptr;
};

}  // namespace vm

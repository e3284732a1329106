#pragma once

#include <string>

namespace vm {

// The play cycle knows the bug-report window by its X class "libBRDlg", as on Windows; GTK
// names every window of a program after the program. Gives that class to this process's
// top-level windows with the title; true when one was found.
bool GiveReportWindowClass(const std::string& title);

}  // namespace vm

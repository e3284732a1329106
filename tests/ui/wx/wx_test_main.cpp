// GoogleTest inside a running wx application on the test's own X display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A failed toolkit check would otherwise open a dialog and wait for a click forever.
  wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                        const wxString& message) {
    std::fprintf(stderr, "wx check failed at %s:%d: %s %s\n", file.utf8_str().data(), line,
                 cond.utf8_str().data(), message.utf8_str().data());
    std::abort();
  });
  wxApp::SetInstance(new wxApp);
  int wx_argc = 1;
  if (!wxEntryStart(wx_argc, argv)) return 1;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return 1;
  }
  const int status = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

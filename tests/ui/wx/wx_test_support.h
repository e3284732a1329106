#pragma once

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

namespace vm::test {

// Runs the toolkit's pending events until done() holds or the deadline passes; true when it
// held.
inline bool PumpUntil(const std::function<bool()>& done, int deadline_ms = 5000) {
  const wxLongLong end = wxGetLocalTimeMillis() + deadline_ms;
  while (!done()) {
    if (wxGetLocalTimeMillis() > end) return false;
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  return true;
}

}  // namespace vm::test

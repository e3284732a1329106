#include "app/wx/pumping_platform.h"

#include <wx/app.h>

namespace vm {

bool PumpingPlatform::DispatchNextEvent() {
  if (wxTheApp != nullptr && wxTheApp->Pending()) {
    wxTheApp->Dispatch();
    wxTheApp->ProcessPendingEvents();
    return true;
  }
  return inner_->DispatchNextEvent();
}

}  // namespace vm

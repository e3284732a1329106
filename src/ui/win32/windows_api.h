#pragma once

// The Windows headers as the widgets need them: the platform's own set, plus common controls
// and the shell.
#include "platform/win32/win32_headers.h"

#include <commctrl.h>
#include <shellapi.h>

#include "ui/edge_rect.h"

namespace vm {

inline RECT ToRECT(const EdgeRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}
inline EdgeRect FromRECT(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace vm

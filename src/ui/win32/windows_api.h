#pragma once

// The Windows headers as the widgets need them, without the min/max macros that would break
// the standard library.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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

#include "platform/win32/dpi_awareness.h"

#include "platform/win32/win32_headers.h"

namespace vm {
namespace {

// Looked up at run time: the calls came with later Windows versions than the ones we run on.
template <typename Fn>
Fn User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleA("user32.dll");
  if (user32 == nullptr) return nullptr;
  FARPROC proc = GetProcAddress(user32, name);
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

void Apply() {
  using SetContextFn = BOOL(WINAPI*)(HANDLE);
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE, spelled out for older
  // headers; the first needs Windows 10 1703.
  if (auto set_context = User32Function<SetContextFn>("SetProcessDpiAwarenessContext")) {
    for (intptr_t context : {-4, -3}) {
      if (set_context(reinterpret_cast<HANDLE>(context)) != FALSE) return;
      if (GetLastError() == ERROR_ACCESS_DENIED) return;  // already chosen, e.g. by the manifest
    }
  }
  using SetAwareFn = BOOL(WINAPI*)();
  if (auto set_aware = User32Function<SetAwareFn>("SetProcessDPIAware")) set_aware();
}

}  // namespace

void EnableDpiAwareness() {
  static const bool applied = (Apply(), true);
  (void)applied;
}

}  // namespace vm

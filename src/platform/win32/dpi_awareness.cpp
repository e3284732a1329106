#include "platform/win32/dpi_awareness.h"

#include "platform/win32/gdi_guards.h"

namespace vm {
namespace {

// Looked up at run time: the calls came with later Windows versions than the ones we run on.
template <typename Fn>
Fn ModuleFunction(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  FARPROC proc = GetProcAddress(module, name);
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

template <typename Fn>
Fn User32Function(const char* name) {
  return ModuleFunction<Fn>(GetModuleHandleA("user32.dll"), name);
}

// MDT_EFFECTIVE_DPI, spelled out for older headers.
constexpr int kEffectiveDpi = 0;

// Loaded once and kept for the life of the program, like user32.
HMODULE ShellCore() {
  static HMODULE module = LoadLibraryA("shcore.dll");
  return module;
}

unsigned DesktopDpi() {
  const WindowDc screen(nullptr, false);
  if (screen.get() == nullptr) return USER_DEFAULT_SCREEN_DPI;
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
  return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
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

unsigned WindowDpi(HWND window) {
  // The monitor's scale first: a window that is not DPI aware reports 96 wherever it is.
  using MonitorDpiFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  if (auto for_monitor = ModuleFunction<MonitorDpiFn>(ShellCore(), "GetDpiForMonitor")) {
    UINT x = 0, y = 0;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (for_monitor(monitor, kEffectiveDpi, &x, &y) == S_OK && x != 0) return x;
  }
  using WindowDpiFn = UINT(WINAPI*)(HWND);
  if (auto for_window = User32Function<WindowDpiFn>("GetDpiForWindow")) {
    const UINT dpi = for_window(window);
    if (dpi != 0) return dpi;
  }
  return DesktopDpi();
}

void EnableDpiAwareness() {
  static const bool applied = (Apply(), true);
  (void)applied;
}

}  // namespace vm

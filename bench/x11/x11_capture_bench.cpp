// Capture of the game window's size from an X server: XShmGetImage against plain XGetImage,
// both converted into an ImageBuffer. Needs DISPLAY (e.g. an Xvfb screen).
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <cstdio>

#include "image/image_buffer.h"
#include "platform/x11/x11_capture.h"

namespace {

constexpr vm::Rect kGameWindow{10, 10, 858, 610};  // 849 x 601, as the tracker asks

void Capture(benchmark::State& state, bool shared_memory) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no X display");
    return;
  }
  {
    vm::x11::ScreenGrabber grabber(display, DefaultRootWindow(display));
    if (!shared_memory) grabber.DisableSharedMemory();
    if (shared_memory && !grabber.UsesSharedMemory()) state.SkipWithError("no XShm here");
    vm::ImageBuffer out;
    for (auto _ : state) {
      if (!grabber.Grab(kGameWindow, out)) state.SkipWithError("capture failed");
      benchmark::DoNotOptimize(out.Bits());
    }
  }
  XCloseDisplay(display);
}

void BM_CaptureShm(benchmark::State& state) {
  Capture(state, true);
}
void BM_CaptureGetImage(benchmark::State& state) {
  Capture(state, false);
}
BENCHMARK(BM_CaptureShm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureGetImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

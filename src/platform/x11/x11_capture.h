#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include "image/geometry.h"
#include "image/image_buffer.h"

namespace vm::x11 {

// Copies parts of the root window into ImageBuffers: through one shared-memory image, kept
// while the size asked stays the same, or XGetImage where shared memory is missing.
class ScreenGrabber {
 public:
  ScreenGrabber(Display* display, Window root);
  ~ScreenGrabber();
  ScreenGrabber(const ScreenGrabber&) = delete;
  ScreenGrabber& operator=(const ScreenGrabber&) = delete;

  // Fills out (set to the rectangle's size) from the inclusive screen rectangle; what lies
  // off the screen is black. False when the server refused the copy.
  bool Grab(const Rect& rect, ImageBuffer& out);
  // The same into out (which keeps its size) with the rectangle's corner at `at`; the caller
  // made sure it fits there.
  bool GrabInto(const Rect& rect, ImageBuffer& out, Point at);
  bool UsesSharedMemory() const { return use_shm_; }
  // From now on the plain XGetImage way (for comparison in benchmarks).
  void DisableSharedMemory() {
    ReleaseShm();
    use_shm_ = false;
  }

 private:
  XImage* GrabPart(int x, int y, int width, int height, bool& owned);
  bool PrepareShm(int width, int height);
  void ReleaseShm();

  Display* display_;
  Window root_;
  bool use_shm_ = false;
  XImage* shm_image_ = nullptr;
  XShmSegmentInfo shm_info_{};
};

}  // namespace vm::x11

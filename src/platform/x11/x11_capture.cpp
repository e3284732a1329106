#include "platform/x11/x11_capture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/x11_display.h"

namespace vm::x11 {
namespace {

constexpr long kSmallPartPixels = 4096;

bool IsPlainTrueColour(const XImage* image) {
  return image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
         image->red_mask == 0xFF0000 && image->green_mask == 0x00FF00 &&
         image->blue_mask == 0x0000FF;
}

int MaskShift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

uint8_t Channel(unsigned long pixel, unsigned long mask) {
  const unsigned long value = (pixel & mask) >> MaskShift(mask);
  const unsigned long top = mask >> MaskShift(mask);
  return static_cast<uint8_t>(top == 0 ? 0 : value * 255 / top);
}

// Copies the image into out with its top-left at (ox, oy).
void CopyInto(XImage* image, int ox, int oy, ImageBuffer& out) {
  for (int y = 0; y < image->height; ++y) {
    uint8_t* dst = out.RowFromTop(oy + y) + 3 * ox;
    if (IsPlainTrueColour(image)) {
      const auto* src = reinterpret_cast<const uint8_t*>(image->data) +
                        static_cast<size_t>(y) * image->bytes_per_line;
      for (int x = 0; x < image->width; ++x) {
        std::memcpy(dst + 3 * x, src + 4 * x, 3);  // blue, green, red in memory on both sides
      }
      continue;
    }
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      dst[3 * x] = Channel(pixel, image->blue_mask);
      dst[3 * x + 1] = Channel(pixel, image->green_mask);
      dst[3 * x + 2] = Channel(pixel, image->red_mask);
    }
  }
}

}  // namespace

ScreenGrabber::ScreenGrabber(Display* display, Window root) : display_(display), root_(root) {
  use_shm_ = XShmQueryExtension(display_) == True;
}

ScreenGrabber::~ScreenGrabber() {
  ReleaseShm();
}

void ScreenGrabber::ReleaseShm() {
  if (shm_image_ == nullptr) return;
  {
    ErrorTrap trap(display_);
    XShmDetach(display_, &shm_info_);
  }
  XDestroyImage(shm_image_);
  shmdt(shm_info_.shmaddr);
  shm_image_ = nullptr;
  shm_info_ = {};
}

bool ScreenGrabber::PrepareShm(int width, int height) {
  if (shm_image_ != nullptr && shm_image_->width == width && shm_image_->height == height) {
    return true;
  }
  ReleaseShm();
  const int screen = DefaultScreen(display_);
  XImage* image =
      XShmCreateImage(display_, DefaultVisual(display_, screen),
                      static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                      &shm_info_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image == nullptr) return false;
  const size_t bytes = static_cast<size_t>(image->bytes_per_line) * image->height;
  shm_info_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shm_info_.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  void* address = shmat(shm_info_.shmid, nullptr, 0);
  // Marked for removal at once: the segment goes when the last user detaches, even on a crash.
  shmctl(shm_info_.shmid, IPC_RMID, nullptr);
  if (address == reinterpret_cast<void*>(-1)) {
    XDestroyImage(image);
    return false;
  }
  shm_info_.shmaddr = image->data = static_cast<char*>(address);
  shm_info_.readOnly = False;
  ErrorTrap trap(display_);
  XShmAttach(display_, &shm_info_);
  if (!trap.Ok()) {
    // A server that cannot reach our memory (another host, another IPC namespace).
    XDestroyImage(image);
    shmdt(address);
    shm_info_ = {};
    return false;
  }
  shm_image_ = image;
  return true;
}

XImage* ScreenGrabber::GrabPart(int x, int y, int width, int height, bool& owned) {
  owned = false;
  // A thin strip comes cheaper in the reply itself than through a shared segment of its size,
  // and leaves the segment sized for the window captures that come between the strips.
  const bool small = static_cast<long>(width) * height <= kSmallPartPixels;
  if (use_shm_ && !small) {
    if (PrepareShm(width, height)) {
      ErrorTrap trap(display_);
      const Bool done = XShmGetImage(display_, root_, shm_image_, x, y, AllPlanes);
      if (done && trap.Ok()) return shm_image_;
    }
    use_shm_ = false;  // from now on the plain way
    ReleaseShm();
  }
  ErrorTrap trap(display_);
  XImage* image = XGetImage(display_, root_, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!trap.Ok() || image == nullptr) {
    if (image != nullptr) XDestroyImage(image);
    return nullptr;
  }
  owned = true;
  return image;
}

bool ScreenGrabber::Grab(const Rect& rect, ImageBuffer& out) {
  const int32_t width = RectWidth(rect), height = RectHeight(rect);
  if (width <= 0 || height <= 0) {
    out = ImageBuffer();
    return false;
  }
  if (out.Width() != width || out.Height() != height) out = ImageBuffer(width, height);
  return GrabInto(rect, out, {0, 0});
}

bool ScreenGrabber::GrabInto(const Rect& rect, ImageBuffer& out, Point at) {
  const int screen = DefaultScreen(display_);
  const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const int right = std::min(rect.right + 1, DisplayWidth(display_, screen));
  const int bottom = std::min(rect.bottom + 1, DisplayHeight(display_, screen));
  if (left >= right || top >= bottom || left > rect.left || top > rect.top ||
      right < rect.right + 1 || bottom < rect.bottom + 1) {
    FillBlack(out, {at.x, at.y, at.x + rect.right - rect.left, at.y + rect.bottom - rect.top});
  }
  if (left >= right || top >= bottom) return true;
  bool owned = false;
  XImage* image = GrabPart(left, top, right - left, bottom - top, owned);
  if (image == nullptr) return false;
  CopyInto(image, at.x + left - rect.left, at.y + top - rect.top, out);
  if (owned) XDestroyImage(image);
  return true;
}

}  // namespace vm::x11

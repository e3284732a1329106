#include "platform/x11/x11_platform.h"

#include <X11/Xatom.h>

#include "image/image_buffer.h"
#include "platform/x11/browser_classes.h"
#include "platform/x11/resource_scale.h"
#include "platform/x11/x11_backend.h"

namespace vm {

std::unique_ptr<Platform> CreateX11Platform(const char* display_name, X11DispatchHook dispatch) {
  auto connection = std::make_unique<x11::Connection>(display_name);
  if (!connection->IsOpen()) return nullptr;
  return std::make_unique<x11::X11Platform>(std::move(connection), std::move(dispatch));
}

x11::X11Platform* AsX11Platform(Platform& platform) {
  return dynamic_cast<x11::X11Platform*>(&platform);
}

void SetX11ConnectionLostHandler(std::function<void()> handler) {
  x11::SetOnConnectionLost(std::move(handler));
}

namespace x11 {

X11Platform::X11Platform(std::unique_ptr<Connection> connection, std::function<bool()> dispatch)
    : connection_(std::move(connection)),
      cache_(connection_->display(), connection_->root()),
      grabber_(connection_->display(), connection_->root()),
      browser_rules_(X11BrowserRules()),
      dispatch_(std::move(dispatch)) {
  // A vanished window fails the call rather than ending the program, even before a program
  // sets its own handler for a lost connection.
  InstallErrorHandlers();
}

bool X11Platform::CaptureScreenRegion(WindowHandle window, const Rect& rect, ImageBuffer& out) {
  Rect on_screen;
  if (!OnScreen(window, rect, on_screen)) {
    out = ImageBuffer(RectWidth(rect), RectHeight(rect));  // sized, as the interface promises
    return false;
  }
  return grabber_.Grab(on_screen, out);
}

bool X11Platform::CaptureScreenRegionInto(WindowHandle window, const Rect& rect, ImageBuffer& out,
                                          Point at) {
  Rect on_screen;
  return FitsAt(rect, out, at) && OnScreen(window, rect, on_screen) &&
         grabber_.GrabInto(on_screen, out, at);
}

// A window's rectangle counts from its outer corner, the root's from the screen's.
bool X11Platform::OnScreen(WindowHandle window, const Rect& rect, Rect& out) {
  Rect origin;
  if (window != root() && !GetWindowRect(window, origin)) return false;
  out = {rect.left + origin.left, rect.top + origin.top, rect.right + origin.left,
         rect.bottom + origin.top};
  return true;
}

double X11Platform::WindowScale(WindowHandle) {
  cache_.CatchUp();
  return scale_.At(TickCount(), [this] { return Text(root(), "RESOURCE_MANAGER", XA_STRING); });
}

}  // namespace x11
}  // namespace vm

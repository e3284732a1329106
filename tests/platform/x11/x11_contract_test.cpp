// The interface's promises, kept by the X11 backend on a real X server (Xvfb, with or without a
// window manager: run_on_xvfb.sh). The windows are made by a second connection, as another
// program's would be.
// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include "tests/platform/contract/platform_contract.h"
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_platform.h"

namespace vm::contract {
namespace {

class X11Scene : public Scene {
 public:
  X11Scene(std::unique_ptr<Platform> platform, Display* other)
      : platform_(std::move(platform)), other_(other) {
    SetPlatform(platform_.get());
  }
  ~X11Scene() override {
    SetPlatform(nullptr);
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) XDestroyWindow(other_, *it);
    XCloseDisplay(other_);
  }
  Platform& platform() override { return *platform_; }
  Display* other() const { return other_; }

  WindowHandle AddWindow(const std::string& class_name, const std::string& title, const Rect& rect,
                         Colour fill) override {
    const Window w = Make(DefaultRootWindow(other_), rect, fill);
    std::string instance = class_name;
    XClassHint hint{instance.data(), instance.data()};
    XSetClassHint(other_, w, &hint);
    XStoreName(other_, w, "legacy name");
    XChangeProperty(other_, w, XInternAtom(other_, "_NET_WM_NAME", False),
                    XInternAtom(other_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = rect.left;
    size.y = rect.top;
    size.width = rect.right - rect.left;
    size.height = rect.bottom - rect.top;
    XSetWMNormalHints(other_, w, &size);
    MapAndWait(w);
    return w;
  }

  WindowHandle AddChild(WindowHandle parent, const Rect& rect, Colour fill) override {
    const Window w = Make(static_cast<Window>(parent), rect, fill);
    MapAndWait(w);
    return w;
  }

  void Raise(WindowHandle w) override {
    XRaiseWindow(other_, w);
    XSync(other_, False);
  }
  void Close(WindowHandle w) override {
    XDestroyWindow(other_, w);
    XSync(other_, False);
    std::erase(made_, static_cast<Window>(w));
  }
  bool Minimise(WindowHandle w) override {
    if (!WindowManager()) return false;
    XIconifyWindow(other_, w, DefaultScreen(other_));
    XSync(other_, False);
    return true;
  }
  bool ExactGeometry() const override { return !WindowManager(); }

  bool WaitForPress(WindowHandle window, Point& at) override {
    bool seen = false;
    Eventually([&] {
      XEvent e;
      while (XCheckWindowEvent(other_, window, ButtonPressMask, &e)) {
        if (e.xbutton.button == Button1) {
          at = {e.xbutton.x_root, e.xbutton.y_root};
          seen = true;
        }
      }
      return seen;
    });
    return seen;
  }

 private:
  static bool WindowManager() { return std::getenv("VERIMIND_TEST_WM") != nullptr; }

  Window Make(Window parent, const Rect& r, Colour rgb) {
    const Window w =
        XCreateSimpleWindow(other_, parent, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                            static_cast<unsigned>(r.bottom - r.top), 0, 0, rgb);
    XSelectInput(other_, w, StructureNotifyMask | ButtonPressMask);
    made_.push_back(w);
    return w;
  }

  void MapAndWait(Window w) {
    XMapRaised(other_, w);
    XFlush(other_);
    Eventually([&] {
      XEvent e;
      return XCheckTypedWindowEvent(other_, w, MapNotify, &e) == True;
    });
    XSync(other_, False);
  }

  std::unique_ptr<Platform> platform_;
  Display* other_;
  std::vector<Window> made_;
};

struct X11Factory {
  static std::unique_ptr<Scene> Make() {
    std::unique_ptr<Platform> platform = CreateX11Platform();
    Display* other = XOpenDisplay(nullptr);
    if (platform == nullptr || other == nullptr) {
      if (other != nullptr) XCloseDisplay(other);
      return nullptr;
    }
    return std::make_unique<X11Scene>(std::move(platform), other);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(X11, PlatformContract, X11Factory);

// A scene on the X backend with a second connection of its own, or none without a display.
std::unique_ptr<X11Scene> BackendScene() {
  std::unique_ptr<Platform> platform = CreateX11Platform();
  Display* other = XOpenDisplay(nullptr);
  if (platform == nullptr || other == nullptr || AsX11Platform(*platform) == nullptr) {
    if (other != nullptr) XCloseDisplay(other);
    return nullptr;
  }
  return std::make_unique<X11Scene>(std::move(platform), other);
}

// What the backend alone reads and writes: the process a window names, and its class.
TEST(X11Properties, ProcessIdAndClassOfAWindow) {
  std::unique_ptr<X11Scene> made = BackendScene();
  ASSERT_NE(made, nullptr) << "no X display";
  X11Scene& scene = *made;
  x11::X11Platform* x11 = AsX11Platform(scene.platform());
  Display* other = scene.other();
  const Atom pid = XInternAtom(other, "_NET_WM_PID", False);
  auto add = [&](const char* title) {
    return static_cast<Window>(scene.AddWindow("Plain", title, {10, 10, 110, 110}, 0x336699));
  };
  const Window named = add("named");
  const long number = 4242;
  XChangeProperty(other, named, pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&number), 1);
  const Window as_text = add("as text");
  XChangeProperty(other, as_text, pid, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>("4242"), 4);
  const Window silent = add("silent");
  const Window gone = add("gone");
  XSync(other, False);
  scene.Close(gone);

  EXPECT_EQ(x11->WindowProcessId(named), 4242u);
  EXPECT_EQ(x11->WindowProcessId(as_text), 0u) << "a pid is a 32-bit cardinal, not text";
  EXPECT_EQ(x11->WindowProcessId(silent), 0u);
  EXPECT_EQ(x11->WindowProcessId(gone), 0u);

  EXPECT_TRUE(x11->SetWindowClass(silent, "libBRDlg"));
  EXPECT_EQ(x11->WindowClassName(silent), "libBRDlg");
  EXPECT_EQ(x11->WindowClassName(named), "Plain") << "only the window asked for changes";
  EXPECT_FALSE(x11->SetWindowClass(gone, "libBRDlg"));
}

// The backend keeps what it read of a window until the server says it changed: every kind of
// change another program makes to a window it has already read is seen at the next look.
TEST(X11Properties, ChangesAfterAReadAreSeenAtTheNextLook) {
  std::unique_ptr<X11Scene> made = BackendScene();
  ASSERT_NE(made, nullptr) << "no X display";
  X11Scene& scene = *made;
  x11::X11Platform* x11 = AsX11Platform(scene.platform());
  Display* other = scene.other();
  Platform& p = scene.platform();
  const auto set_pid = [other](Window w, long pid) {
    XChangeProperty(other, w, XInternAtom(other, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  };
  const auto listed = [&p](WindowHandle w) {
    const std::vector<WindowHandle> list = p.TopLevelWindows();
    return IndexOf(list, w) < list.size();
  };
  const auto client_size = [&p](WindowHandle w) {
    Rect r;
    return p.GetClientAreaRect(w, r) ? Point{r.right - r.left, r.bottom - r.top} : Point{};
  };
  struct Case {
    const char* change;
    std::function<void(Window)> make;
    std::function<bool(Window)> seen;
  };
  const Case cases[] = {
      {"class",
       [&](Window w) {
         std::string name = "Renamed";
         XClassHint hint{name.data(), name.data()};
         XSetClassHint(other, w, &hint);
       },
       [&](Window w) { return p.WindowClassName(w) == "Renamed"; }},
      {"title",
       [&](Window w) {
         const std::string title = "Another title";
         XChangeProperty(other, w, XInternAtom(other, "_NET_WM_NAME", False),
                         XInternAtom(other, "UTF8_STRING", False), 8, PropModeReplace,
                         reinterpret_cast<const unsigned char*>(title.data()),
                         static_cast<int>(title.size()));
       },
       [&](Window w) { return p.WindowTitle(w) == "Another title"; }},
      {"process", [&](Window w) { set_pid(w, 5151); },
       [&](Window w) { return x11->WindowProcessId(w) == 5151u; }},
      {"size", [&](Window w) { XResizeWindow(other, w, 150, 70); },
       [&](Window w) {
         const Point size = client_size(w);
         return size.x == 150 && size.y == 70;
       }},
      {"hidden", [&](Window w) { XUnmapWindow(other, w); },
       [&](Window w) { return !p.IsWindowVisible(w) && !listed(w); }},
      {"closed", [&](Window w) { scene.Close(w); },
       [&](Window w) { return !p.IsWindow(w) && !listed(w) && p.WindowTitle(w).empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const Window w =
        static_cast<Window>(scene.AddWindow("Plain", "A title", {20, 20, 120, 100}, 0x336699));
    set_pid(w, 4242);
    XSync(other, False);
    // Everything read once, so that a cache holds it.
    ASSERT_TRUE(Eventually([&] { return listed(w) && x11->WindowProcessId(w) == 4242u; }));
    ASSERT_EQ(p.WindowClassName(w), "Plain");
    ASSERT_EQ(p.WindowTitle(w), "A title");
    ASSERT_TRUE(p.IsWindowVisible(w));
    ASSERT_EQ(client_size(w).x, 100);
    c.make(w);
    XSync(other, False);
    EXPECT_TRUE(Eventually([&] { return c.seen(w); }));
  }

  // A window made, or raised, after the list was read is listed, and in its place.
  const WindowHandle back = scene.AddWindow("Plain", "back", {40, 40, 140, 140}, 0x225588);
  const WindowHandle front = scene.AddWindow("Plain", "front", {60, 60, 160, 160}, 0x884422);
  EXPECT_TRUE(Eventually([&] {
    const std::vector<WindowHandle> list = p.TopLevelWindows();
    return IndexOf(list, front) < IndexOf(list, back) && IndexOf(list, back) < list.size();
  }));
  scene.Raise(back);
  EXPECT_TRUE(Eventually([&] {
    const std::vector<WindowHandle> list = p.TopLevelWindows();
    return IndexOf(list, back) < IndexOf(list, front) && IndexOf(list, front) < list.size();
  }));
}

}  // namespace
}  // namespace vm::contract

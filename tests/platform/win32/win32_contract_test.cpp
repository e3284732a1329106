// The interface's promises, kept by the Win32 backend on real windows (under Wine on the build
// machine). The windows belong to a thread of their own with its own message loop, as another
// program's would.
#include "tests/platform/contract/platform_contract.h"

#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/win32/win32_headers.h"
#include "platform/win32/win32_platform.h"

namespace vm::contract {
namespace {

constexpr UINT kRunJob = WM_APP + 1;
constexpr wchar_t kControlClass[] = L"VerimindContractControl";

std::wstring Wide(const std::string& utf8) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

class Win32Scene;

// What a scene window paints and whom it tells of presses.
struct WindowData {
  COLORREF fill;
  Win32Scene* scene;
};

class Win32Scene : public Scene {
 public:
  Win32Scene() : platform_(CreateWin32Platform()) {
    SetPlatform(platform_.get());
    std::promise<HWND> ready;
    std::future<HWND> control = ready.get_future();
    owner_ = std::thread([&ready] { RunOwner(ready); });
    control_ = control.get();
  }
  ~Win32Scene() override {
    OnOwner([&] {
      for (auto it = made_.rbegin(); it != made_.rend(); ++it) DestroyWindow(*it);
    });
    PostMessageW(control_, WM_QUIT, 0, 0);
    owner_.join();
    SetPlatform(nullptr);
  }
  Platform& platform() override { return *platform_; }

  WindowHandle AddWindow(const std::string& class_name, const std::string& title, const Rect& rect,
                         Colour fill) override {
    return Show(Make(class_name, title, rect, fill, nullptr), rect);
  }
  WindowHandle AddChild(WindowHandle parent, const Rect& rect, Colour fill) override {
    RECT p{};
    GetWindowRect(ToHwnd(parent), &p);
    const Rect on_screen{p.left + rect.left, p.top + rect.top, p.left + rect.right,
                         p.top + rect.bottom};
    return Show(Make("VerimindContractChild", "", rect, fill, ToHwnd(parent)), on_screen);
  }
  void Raise(WindowHandle w) override {
    OnOwner([&] {
      SetWindowPos(ToHwnd(w), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    });
  }
  void Close(WindowHandle w) override {
    OnOwner([&] { DestroyWindow(ToHwnd(w)); });
    std::erase(made_, ToHwnd(w));
  }
  bool Minimise(WindowHandle w) override {
    OnOwner([&] { ShowWindow(ToHwnd(w), SW_MINIMIZE); });
    return true;
  }
  bool ExactGeometry() const override { return true; }  // popups have no frame
  bool WaitForPress(WindowHandle window, Point& at) override {
    return Eventually([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      const auto it = presses_.find(ToHwnd(window));
      if (it == presses_.end()) return false;
      at = it->second;
      return true;
    });
  }

  void RecordPress(HWND window, Point at) {
    std::lock_guard<std::mutex> lock(mutex_);
    presses_[window] = at;
  }

 private:
  static LRESULT CALLBACK ControlProc(HWND w, UINT message, WPARAM wp, LPARAM lp) {
    if (message != kRunJob) return DefWindowProcW(w, message, wp, lp);
    (*reinterpret_cast<const std::function<void()>*>(lp))();
    return 0;
  }

  static LRESULT CALLBACK WindowProc(HWND w, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
      SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* data = reinterpret_cast<const WindowData*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (data != nullptr && message == WM_ERASEBKGND) {
      RECT r;
      GetClientRect(w, &r);
      HBRUSH brush = CreateSolidBrush(data->fill);
      FillRect(reinterpret_cast<HDC>(wp), &r, brush);
      DeleteObject(brush);
      return 1;
    }
    if (data != nullptr && message == WM_LBUTTONDOWN) {
      POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      ClientToScreen(w, &p);
      data->scene->RecordPress(GetAncestor(w, GA_ROOT), {p.x, p.y});
    }
    return DefWindowProcW(w, message, wp, lp);
  }

  static void RunOwner(std::promise<HWND>& ready) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kControlClass;
    RegisterClassW(&wc);
    HWND control = CreateWindowExW(0, kControlClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ready.set_value(control);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    DestroyWindow(control);
  }

  // Runs the job on the windows' own thread and returns once it has run.
  void OnOwner(const std::function<void()>& job) {
    SendMessageW(control_, kRunJob, 0, reinterpret_cast<LPARAM>(&job));
  }

  HWND Make(const std::string& class_name, const std::string& title, const Rect& r, Colour rgb,
            HWND parent) {
    const std::wstring wide_class = Wide(class_name);
    const std::wstring wide_title = Wide(title);
    data_.push_back({RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF), this});
    WindowData* data = &data_.back();
    HWND made = nullptr;
    OnOwner([&] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = WindowProc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
      wc.lpszClassName = wide_class.c_str();
      RegisterClassW(&wc);  // fails harmlessly when an earlier scene registered it
      made =
          CreateWindowExW(0, wide_class.c_str(), wide_title.c_str(),
                          parent != nullptr ? WS_CHILD : WS_POPUP, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), data);
      // In front of the others, without taking the keyboard: Wine without a window manager
      // takes seconds to withdraw an active window.
      SetWindowPos(made, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      UpdateWindow(made);
    });
    made_.push_back(made);
    return made;
  }

  // Returns once the screen shows the window's colour at its centre.
  WindowHandle Show(HWND window, const Rect& on_screen) {
    const WindowData* data =
        reinterpret_cast<const WindowData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const Colour expected =
        MakeColour(GetRValue(data->fill), GetGValue(data->fill), GetBValue(data->fill));
    const Point centre{(on_screen.left + on_screen.right) / 2,
                       (on_screen.top + on_screen.bottom) / 2};
    Eventually([&] {
      ImageBuffer shot;
      return platform_->CaptureScreenRegion(platform_->DesktopWindow(),
                                            {centre.x, centre.y, centre.x, centre.y}, shot) &&
             shot.PixelAt(0, 0) == expected;
    });
    return FromHwnd(window);
  }

  std::unique_ptr<Platform> platform_;
  std::thread owner_;
  HWND control_ = nullptr;
  std::vector<HWND> made_;
  std::list<WindowData> data_;  // addresses stay put for the windows that hold them
  std::mutex mutex_;
  std::map<HWND, Point> presses_;
};

struct Win32Factory {
  static std::unique_ptr<Scene> Make() { return std::make_unique<Win32Scene>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, PlatformContract, Win32Factory);

}  // namespace
}  // namespace vm::contract

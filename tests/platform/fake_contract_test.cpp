// The interface's promises, kept by the fake that the tests of every layer above run on.
#include "platform/fake_platform.h"
#include "tests/platform/contract/platform_contract.h"
#include "tests/support/test_images.h"

namespace vm::contract {
namespace {

Colour FromRgb(Colour rgb) {
  return MakeColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                    static_cast<uint8_t>(rgb));
}

class FakeScene : public Scene {
 public:
  FakeScene() : fake_(1280, 1024) {
    fake_.desktop = ImageBuffer(1280, 1024);
    SetPlatform(&fake_);
  }
  ~FakeScene() override { SetPlatform(nullptr); }
  Platform& platform() override { return fake_; }
  WindowHandle AddWindow(const std::string& class_name, const std::string& title, const Rect& rect,
                         Colour fill) override {
    const WindowHandle w = fake_.AddWindow(
        {0, class_name, title, rect, true, false,
         test::Filled(rect.right - rect.left, rect.bottom - rect.top, FromRgb(fill))});
    fake_.BringToTop(w);
    return w;
  }
  WindowHandle AddChild(WindowHandle parent, const Rect& r, Colour fill) override {
    const Rect p = fake_.Window(parent)->rect;
    const Rect screen{p.left + r.left, p.top + r.top, p.left + r.right, p.top + r.bottom};
    const WindowHandle w =
        fake_.AddWindow({parent, "", "", screen, true, false,
                         test::Filled(r.right - r.left, r.bottom - r.top, FromRgb(fill))});
    fake_.BringToTop(w);
    return w;
  }
  void Raise(WindowHandle w) override { fake_.BringToTop(w); }
  void Close(WindowHandle w) override { fake_.RemoveWindow(w); }
  bool Minimise(WindowHandle w) override {
    fake_.Window(w)->minimized = true;
    return true;
  }
  bool ExactGeometry() const override { return true; }
  bool WaitForPress(WindowHandle window, Point& at) override {
    bool pressed = false;
    for (const RecordedInput& in : fake_.inputs) {
      pressed = pressed ||
                (in.kind == RecordedInput::Kind::kPointer &&
                 in.pointer == PointerInput{PointerInput::Kind::kPress, {}, MouseButton::kLeft});
    }
    if (!pressed || TopLevelAncestor(fake_, fake_.WindowFromPoint(fake_.cursor)) != window)
      return false;
    at = fake_.cursor;
    return true;
  }

 private:
  FakePlatform fake_;
};

struct FakeFactory {
  static std::unique_ptr<Scene> Make() { return std::make_unique<FakeScene>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, PlatformContract, FakeFactory);

}  // namespace
}  // namespace vm::contract

#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vm::x11 {

// What the server last said about the windows the backend asked about, kept until one of its
// events says it changed: a look at a desktop of many windows then costs no round trip per
// window. A window is watched (its property and structure events selected) before it is first
// asked about, so that no change after the answer goes unheard. Used from one thread.
class WindowCache {
 public:
  WindowCache(Display* display, Window root);
  WindowCache(const WindowCache&) = delete;
  WindowCache& operator=(const WindowCache&) = delete;

  // Reads the events that arrived; each forgets what it changed. Each of the backend's calls
  // that answers from the cache calls it first; it reads the socket (no round trip) at most
  // once per kReadEvery.
  void CatchUp();
  // Selects the window's events once; the reply of the next request tells whether it exists.
  void Watch(Window window);
  // Forgets the window, its watch included: a request about it failed (it is gone, and its id
  // may come back as another window's).
  void Drop(Window window) { entries_.erase(window); }

  using Key = std::pair<Atom, Atom>;  // property, type
  const std::vector<unsigned long>* Cardinals(Window window, Key key) const;
  void StoreCardinals(Window window, Key key, std::vector<unsigned long> value);
  const std::string* Text(Window window, Key key) const;
  void StoreText(Window window, Key key, std::string value);
  // Every cached value of the property of the window (we changed it ourselves).
  void ForgetProperty(Window window, Atom property);

  // Geometry and the tree; forgotten on any change of any window's place, size, mapping,
  // parent or stacking, which are rare on a desktop being watched.
  const XWindowAttributes* Attributes(Window window) const;
  void StoreAttributes(Window window, const XWindowAttributes& value);
  std::optional<std::pair<int, int>> Origin(Window window) const;
  void StoreOrigin(Window window, int x, int y);
  std::optional<Window> Parent(Window window) const;
  void StoreParent(Window window, Window parent);
  // The root's children, front-most first.
  const std::vector<Window>* RootChildren() const;
  void StoreRootChildren(std::vector<Window> children);

  std::optional<bool> ButtonsSwapped() const { return buttons_swapped_; }
  void StoreButtonsSwapped(bool swapped) { buttons_swapped_ = swapped; }

 private:
  struct Entry {
    bool watched = false;
    std::map<Key, std::vector<unsigned long>> cardinals;
    std::map<Key, std::string> texts;
    std::optional<XWindowAttributes> attributes;
    std::optional<std::pair<int, int>> origin;
    std::optional<Window> parent;
  };

  void Handle(const XEvent& event);
  void ForgetGeometry();
  const Entry* Find(Window window) const;

  static constexpr std::chrono::milliseconds kReadEvery{1};

  Display* display_;
  Window root_;
  std::chrono::steady_clock::time_point last_read_{};
  std::map<Window, Entry> entries_;
  std::optional<std::vector<Window>> root_children_;
  std::optional<bool> buttons_swapped_;
};

}  // namespace vm::x11

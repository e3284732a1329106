#include "platform/x11/x11_backend.h"

namespace vm::x11 {

bool X11Platform::Watched(Window window) {
  ErrorTrap trap(display());
  cache_.Watch(window);
  if (trap.Ok()) return true;
  cache_.Drop(window);
  return false;
}

// The window is watched before it is read, so that no change after the answer goes unheard; a
// failed read means it is gone, and its id may come back as another window's.
template <typename T, typename Lookup, typename Read, typename Store>
bool X11Platform::Cached(Window window, T& out, Lookup lookup, Read read, Store store) {
  if (const auto known = lookup()) {
    out = *known;
    return true;
  }
  if (!Watched(window)) return false;
  if (!read(out)) {
    cache_.Drop(window);
    return false;
  }
  store(out);
  return true;
}

std::vector<unsigned long> X11Platform::Cardinals(Window window, const char* property, Atom type) {
  std::vector<unsigned long> out;
  if (window == 0) return out;
  const WindowCache::Key key{connection_->atom(property), type};
  Cached(
      window, out, [&] { return cache_.Cardinals(window, key); },
      [&](std::vector<unsigned long>& list) {
        bool failed = false;
        list = connection_->CardinalList(window, key.first, type, &failed);
        return !failed;
      },
      [&](const std::vector<unsigned long>& list) { cache_.StoreCardinals(window, key, list); });
  return out;
}

bool X11Platform::Cardinal(Window window, const char* property, Atom type, unsigned long& out) {
  const std::vector<unsigned long> list = Cardinals(window, property, type);
  if (list.empty()) return false;
  out = list.front();
  return true;
}

std::string X11Platform::Text(Window window, const char* property, Atom type) {
  std::string out;
  if (window == 0) return out;
  const WindowCache::Key key{connection_->atom(property), type};
  Cached(
      window, out, [&] { return cache_.Text(window, key); },
      [&](std::string& text) {
        bool failed = false;
        text = connection_->Text(window, key.first, type, &failed);
        return !failed;
      },
      [&](const std::string& text) { cache_.StoreText(window, key, text); });
  return out;
}

bool X11Platform::Attributes(Window window, XWindowAttributes& out) {
  if (window == 0) return false;
  return Cached(
      window, out, [&] { return cache_.Attributes(window); },
      [&](XWindowAttributes& attributes) {
        ErrorTrap trap(display());
        const Status status = XGetWindowAttributes(display(), window, &attributes);
        return trap.Ok() && status != 0;
      },
      [&](const XWindowAttributes& attributes) { cache_.StoreAttributes(window, attributes); });
}

// The window's top-left corner on the screen.
bool X11Platform::Origin(Window window, int& x, int& y) {
  if (const auto known = cache_.Origin(window)) {
    x = known->first;
    y = known->second;
    return true;
  }
  if (!Watched(window)) return false;
  ErrorTrap trap(display());
  Window child = 0;
  if (!XTranslateCoordinates(display(), window, root(), 0, 0, &x, &y, &child) || !trap.Ok()) {
    cache_.Drop(window);
    return false;
  }
  cache_.StoreOrigin(window, x, y);
  return true;
}

Window X11Platform::ParentOf(Window window) {
  Window parent = 0;
  Cached(
      window, parent, [&] { return cache_.Parent(window); },
      [&](Window& found) {
        Children(window, &found);
        return found != 0;
      },
      [&](Window found) { cache_.StoreParent(window, found); });
  return parent;
}

std::vector<Window> X11Platform::RootChildren() {
  if (const auto* known = cache_.RootChildren()) return *known;
  std::vector<Window> children = Children(root());
  cache_.StoreRootChildren(children);
  return children;
}

}  // namespace vm::x11

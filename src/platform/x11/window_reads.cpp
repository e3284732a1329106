#include "platform/x11/x11_backend.h"

namespace vm::x11 {

bool X11Platform::Watched(Window window) {
  ErrorTrap trap(display());
  cache_.Watch(window);
  if (trap.Ok()) return true;
  cache_.Drop(window);
  return false;
}

std::vector<unsigned long> X11Platform::Cardinals(Window window, const char* property, Atom type) {
  if (window == 0) return {};
  const WindowCache::Key key{connection_->atom(property), type};
  if (const auto* known = cache_.Cardinals(window, key)) return *known;
  if (!Watched(window)) return {};
  bool failed = false;
  std::vector<unsigned long> out = connection_->CardinalList(window, key.first, type, &failed);
  if (failed) {
    cache_.Drop(window);
  } else {
    cache_.StoreCardinals(window, key, out);
  }
  return out;
}

bool X11Platform::Cardinal(Window window, const char* property, Atom type, unsigned long& out) {
  const std::vector<unsigned long> list = Cardinals(window, property, type);
  if (list.empty()) return false;
  out = list.front();
  return true;
}

std::string X11Platform::Text(Window window, const char* property, Atom type) {
  if (window == 0) return {};
  const WindowCache::Key key{connection_->atom(property), type};
  if (const auto* known = cache_.Text(window, key)) return *known;
  if (!Watched(window)) return {};
  bool failed = false;
  std::string out = connection_->Text(window, key.first, type, &failed);
  if (failed) {
    cache_.Drop(window);
  } else {
    cache_.StoreText(window, key, out);
  }
  return out;
}

bool X11Platform::Attributes(Window window, XWindowAttributes& out) {
  if (window == 0) return false;
  if (const XWindowAttributes* known = cache_.Attributes(window)) {
    out = *known;
    return true;
  }
  if (!Watched(window)) return false;
  ErrorTrap trap(display());
  const Status status = XGetWindowAttributes(display(), window, &out);
  if (!trap.Ok() || status == 0) {
    cache_.Drop(window);
    return false;
  }
  cache_.StoreAttributes(window, out);
  return true;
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
  if (const auto known = cache_.Parent(window)) return *known;
  if (!Watched(window)) return 0;
  Window parent = 0;
  Children(window, &parent);
  if (parent == 0) {
    cache_.Drop(window);
  } else {
    cache_.StoreParent(window, parent);
  }
  return parent;
}

std::vector<Window> X11Platform::RootChildren() {
  if (const auto* known = cache_.RootChildren()) return *known;
  std::vector<Window> children = Children(root());
  cache_.StoreRootChildren(children);
  return children;
}

}  // namespace vm::x11

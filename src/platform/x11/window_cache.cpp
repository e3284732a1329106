#include "platform/x11/window_cache.h"

#include <chrono>

namespace vm::x11 {
namespace {

constexpr long kWindowEvents = PropertyChangeMask | StructureNotifyMask;

}  // namespace

WindowCache::WindowCache(Display* display, Window root) : display_(display), root_(root) {
  // The root's substructure tells of every top-level window made, gone, moved or restacked.
  XSelectInput(display_, root_, kWindowEvents | SubstructureNotifyMask);
  entries_[root_].watched = true;
}

void WindowCache::Watch(Window window) {
  Entry& entry = entries_[window];
  if (entry.watched) return;
  entry.watched = true;
  XSelectInput(display_, window, kWindowEvents);
}

void WindowCache::CatchUp() {
  // Events that came in with a reply are read already. The socket itself is read once per
  // short while: the calls of one look come together, and a look that starts a moment earlier
  // is still one look.
  const auto now = std::chrono::steady_clock::now();
  const bool read = now - last_read_ >= kReadEvery;
  if (read) last_read_ = now;
  while (XEventsQueued(display_, read ? QueuedAfterFlush : QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
  }
}

void WindowCache::ForgetGeometry() {
  root_children_.reset();
  for (auto& [window, entry] : entries_) {
    entry.attributes.reset();
    entry.origin.reset();
    entry.parent.reset();
  }
}

void WindowCache::ForgetProperty(Window window, Atom property) {
  const auto it = entries_.find(window);
  if (it == entries_.end()) return;
  std::erase_if(it->second.cardinals,
                [&](const auto& item) { return item.first.first == property; });
  std::erase_if(it->second.texts, [&](const auto& item) { return item.first.first == property; });
}

void WindowCache::Handle(const XEvent& event) {
  switch (event.type) {
    case PropertyNotify:
      ForgetProperty(event.xproperty.window, event.xproperty.atom);
      break;
    case DestroyNotify:
      entries_.erase(event.xdestroywindow.window);
      ForgetGeometry();
      break;
    case CreateNotify:
    case ConfigureNotify:
    case MapNotify:
    case UnmapNotify:
    case ReparentNotify:
    case GravityNotify:
    case CirculateNotify:
      ForgetGeometry();
      break;
    case MappingNotify: {
      XMappingEvent mapping = event.xmapping;
      if (mapping.request == MappingPointer) buttons_swapped_.reset();
      if (mapping.request != MappingPointer) XRefreshKeyboardMapping(&mapping);
      break;
    }
    default:
      break;
  }
}

const WindowCache::Entry* WindowCache::Find(Window window) const {
  const auto it = entries_.find(window);
  return it == entries_.end() || !it->second.watched ? nullptr : &it->second;
}

const std::vector<unsigned long>* WindowCache::Cardinals(Window window, Key key) const {
  const Entry* entry = Find(window);
  if (entry == nullptr) return nullptr;
  const auto it = entry->cardinals.find(key);
  return it == entry->cardinals.end() ? nullptr : &it->second;
}

void WindowCache::StoreCardinals(Window window, Key key, std::vector<unsigned long> value) {
  entries_[window].cardinals[key] = std::move(value);
}

const std::string* WindowCache::Text(Window window, Key key) const {
  const Entry* entry = Find(window);
  if (entry == nullptr) return nullptr;
  const auto it = entry->texts.find(key);
  return it == entry->texts.end() ? nullptr : &it->second;
}

void WindowCache::StoreText(Window window, Key key, std::string value) {
  entries_[window].texts[key] = std::move(value);
}

const XWindowAttributes* WindowCache::Attributes(Window window) const {
  const Entry* entry = Find(window);
  return entry == nullptr || !entry->attributes ? nullptr : &*entry->attributes;
}

void WindowCache::StoreAttributes(Window window, const XWindowAttributes& value) {
  entries_[window].attributes = value;
}

std::optional<std::pair<int, int>> WindowCache::Origin(Window window) const {
  const Entry* entry = Find(window);
  return entry == nullptr ? std::nullopt : entry->origin;
}

void WindowCache::StoreOrigin(Window window, int x, int y) {
  entries_[window].origin = std::make_pair(x, y);
}

std::optional<Window> WindowCache::Parent(Window window) const {
  const Entry* entry = Find(window);
  return entry == nullptr ? std::nullopt : entry->parent;
}

void WindowCache::StoreParent(Window window, Window parent) {
  entries_[window].parent = parent;
}

const std::vector<Window>* WindowCache::RootChildren() const {
  return root_children_ ? &*root_children_ : nullptr;
}

void WindowCache::StoreRootChildren(std::vector<Window> children) {
  root_children_ = std::move(children);
}

}  // namespace vm::x11

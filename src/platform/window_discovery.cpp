#include "platform/window_discovery.h"

#include <algorithm>
#include <string>

namespace vm {

const std::array<std::string_view, 40> ExcludedWindowClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

namespace {

// Minimum outer size, exclusive: smaller windows cannot hold the 848 x 600 game.
constexpr int32_t kMinCandidateWidth = 450;
constexpr int32_t kMinCandidateHeight = 400;

char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Truncated(std::string text, size_t max_chars) {
  if (text.size() > max_chars) text.resize(max_chars);
  return text;
}

bool HasExcludedClass(std::string_view class_name) {
  return std::any_of(ExcludedWindowClasses.begin(), ExcludedWindowClasses.end(),
                     [&](std::string_view fragment) { return ContainsText(class_name, fragment); });
}

template <typename ReadText>
WindowHandle FindDescendant(Platform& platform, WindowHandle parent, std::string_view text,
                            ReadText read) {
  // Searching under no window would search every window of the system.
  if (parent == 0) return 0;
  for (WindowHandle child : platform.DescendantWindows(parent)) {
    const std::string found = Truncated(read(platform, child), kChildTextChars);
    if (!found.empty() && ContainsTextCaseBlind(found, text)) return child;
  }
  return 0;
}

}  // namespace

bool ContainsText(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

bool ContainsTextCaseBlind(std::string_view text, std::string_view fragment) {
  // An empty fragment matches nothing, as the shell's case-blind search does.
  if (fragment.empty()) return false;
  const auto it = std::search(text.begin(), text.end(), fragment.begin(), fragment.end(),
                              [](char a, char b) { return FoldCase(a) == FoldCase(b); });
  return it != text.end();
}

bool IsCandidateWindow(std::string_view title, std::string_view class_name, const Rect& outer) {
  const std::string cut_title = Truncated(std::string(title), kCandidateTitleChars);
  if (cut_title.empty()) return false;
  if (HasExcludedClass(Truncated(std::string(class_name), kCandidateClassChars))) return false;
  if (ContainsText(cut_title, kExcludedTitleFragment)) return false;
  return IsCandidateSize(outer);
}

bool IsCandidateSize(const Rect& outer) {
  return outer.right - outer.left > kMinCandidateWidth &&
         outer.bottom - outer.top > kMinCandidateHeight;
}

WindowHandle FindChildByTitle(Platform& platform, WindowHandle parent, std::string_view text) {
  return FindDescendant(platform, parent, text,
                        [](Platform& p, WindowHandle w) { return p.WindowTitle(w); });
}

WindowHandle FindChildByClass(Platform& platform, WindowHandle parent, std::string_view text) {
  return FindDescendant(platform, parent, text,
                        [](Platform& p, WindowHandle w) { return p.WindowClassName(w); });
}

}  // namespace vm

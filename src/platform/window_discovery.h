#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace vm {

// Fragments of class names of windows that never show the game: shell parts, dialogs, tool
// windows and programs known to keep large titled windows about. Matched with regard to case.
extern const std::array<std::string_view, 40> ExcludedWindowClasses;

// A title holding this (with regard to case) is never a candidate either.
inline constexpr std::string_view kExcludedTitleFragment = "Microsoft Store";

// How much of a title and of a class name the candidate filter reads, and how much of either
// the child search reads.
inline constexpr size_t kCandidateTitleChars = 249;
inline constexpr size_t kCandidateClassChars = 99;
inline constexpr size_t kChildTextChars = 16766;

// Whether a window known to be shown and not minimised could be a browser showing the game,
// from its title, class name and outer rectangle (right and bottom exclusive) as the system gave
// them.
bool IsCandidateWindow(std::string_view title, std::string_view class_name, const Rect& outer);
// The size part of the filter alone: large enough to hold the game.
bool IsCandidateSize(const Rect& outer);

// The first descendant of parent, in the platform's order, whose title (or class name) holds
// text without regard to case; 0 when there is none.
WindowHandle FindChildByTitle(Platform& platform, WindowHandle parent, std::string_view text);
WindowHandle FindChildByClass(Platform& platform, WindowHandle parent, std::string_view text);

// Whether text holds fragment; the case-blind form folds ASCII letters only.
bool ContainsText(std::string_view text, std::string_view fragment);
bool ContainsTextCaseBlind(std::string_view text, std::string_view fragment);

}  // namespace vm

#pragma once

#include "image/geometry.h"

namespace vm::practice {

constexpr Colour Hex(uint32_t rgb) {
  return MakeColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                    static_cast<uint8_t>(rgb));
}

// Colours the reader tests for; they must stay exactly these.
inline constexpr Colour kQuestionPanel = Hex(0x0D0D28);
inline constexpr Colour kAnswerText = Hex(0x282828);
inline constexpr Colour kMarkerGreen = Hex(0x00DB38);
inline constexpr Colour kWhite = Hex(0xFFFFFF);

// The rest of the look. The game area is a blue far from the question panel's dark blue, so
// the panel test only passes where the panel is.
inline constexpr Colour kCanvasTop = Hex(0x3A7BC8);
inline constexpr Colour kCanvasBottom = Hex(0x2C67AC);
inline constexpr Colour kSidebar = Hex(0x1B2030);
inline constexpr Colour kSidebarIcon = Hex(0x8A93A6);
inline constexpr Colour kButtonFace = Hex(0xEEF3FA);
inline constexpr Colour kButtonHover = Hex(0xFFF4D0);
inline constexpr Colour kButtonBorder = Hex(0x7F9CC8);
inline constexpr Colour kButtonText = Hex(0x1B3F8B);
inline constexpr Colour kQuestionInk = Hex(0x202020);
inline constexpr Colour kAnswerFace = Hex(0xF7F5EF);
inline constexpr Colour kAnswerBorder = Hex(0xB9C6D8);
inline constexpr Colour kWrongRed = Hex(0xFF5A4F);
inline constexpr Colour kPaleText = Hex(0xD6E4F5);
inline constexpr Colour kPanelText = Hex(0x9A9AC8);
inline constexpr Colour kDarkBlue = Hex(0x0D47A1);
inline constexpr Colour kPanelBlue = Hex(0x1D4E9E);
inline constexpr Colour kLobbyGreen = Hex(0x2E9E5B);
inline constexpr Colour kAccentOrange = Hex(0xF29A3A);
inline constexpr Colour kCardInk = Hex(0x24324A);

// The six categories, in wheel order.
inline constexpr Colour kCategoryColours[6] = {Hex(0x2F80ED), Hex(0xE84393), Hex(0xF2C94C),
                                               Hex(0x8E5A2B), Hex(0x27AE60), Hex(0xF2792A)};
inline constexpr const char* kCategoryNames[6] = {"Geography",        "Entertainment",
                                                  "History",          "Arts & Literature",
                                                  "Science & Nature", "Sports & Leisure"};

}  // namespace vm::practice

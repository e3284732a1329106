#pragma once

#include <cstdint>

namespace vm {

// The four pictures of one picture button, by resource id.
struct ButtonPictureSet {
  uint16_t normal = 0;
  uint16_t hover = 0;
  uint16_t pressed = 0;
  uint16_t disabled = 0;
  friend bool operator==(const ButtonPictureSet&, const ButtonPictureSet&) = default;
};

inline constexpr int32_t kButtonPictureWidth = 106;
inline constexpr int32_t kButtonPictureHeight = 33;

inline constexpr ButtonPictureSet kShowHintPictures{147, 148, 149, 163};
inline constexpr ButtonPictureSet kPlayHintPictures{144, 145, 146, 162};

// "Autoplay" while AutoPlay is off, "Stop" while it runs.
ButtonPictureSet AutoPlayPictures(bool autoplay_on);
// "Collapse" while the window is expanded, "Expand" while it is collapsed.
ButtonPictureSet CollapsePictures(bool expanded);

enum class ButtonLook { kNormal, kHover, kPressed, kDisabled };

// Pressed wins over highlighted, which wins over disabled: a disabled button under a held
// pointer still shows the pointer's picture.
ButtonLook ChooseButtonLook(bool pressed, bool highlighted, bool disabled);
uint16_t PictureFor(const ButtonPictureSet& set, ButtonLook look);

// Show Hint can be used only while the window shows the hint display and AutoPlay is off.
inline bool ShowHintEnabled(bool expanded, bool autoplay_on) {
  return expanded && !autoplay_on;
}

}  // namespace vm

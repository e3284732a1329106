#include "ui/button_pictures.h"

namespace vm {

ButtonPictureSet AutoPlayPictures(bool autoplay_on) {
  return autoplay_on ? ButtonPictureSet{153, 154, 155, 159} : ButtonPictureSet{150, 151, 152, 164};
}

ButtonPictureSet CollapsePictures(bool expanded) {
  return expanded ? ButtonPictureSet{138, 139, 140, 160} : ButtonPictureSet{141, 142, 143, 161};
}

ButtonLook ChooseButtonLook(bool pressed, bool highlighted, bool disabled) {
  if (pressed) return ButtonLook::kPressed;
  if (highlighted) return ButtonLook::kHover;
  if (disabled) return ButtonLook::kDisabled;
  return ButtonLook::kNormal;
}

uint16_t PictureFor(const ButtonPictureSet& set, ButtonLook look) {
  switch (look) {
    case ButtonLook::kHover:
      return set.hover;
    case ButtonLook::kPressed:
      return set.pressed;
    case ButtonLook::kDisabled:
      return set.disabled;
    case ButtonLook::kNormal:
      break;
  }
  return set.normal;
}

}  // namespace vm

#include <string_view>

#include "practice/pictures/template_cut.h"
#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/text.h"

namespace vm::practice {
namespace {

constexpr int32_t kButtonWidth = 106;
constexpr int32_t kButtonHeight = 33;
constexpr Colour kSkinDark = Hex(0x10151F);
constexpr Colour kGridBase = Hex(0x0E1A33);
constexpr Colour kGridLine = Hex(0x1A2D52);
constexpr Colour kBottomBar = Hex(0xBFD9F2);
constexpr Colour kRed = Hex(0xE0321C);

enum class ButtonLook { kNormal, kHover, kPressed, kDisabled };

struct ButtonColours {
  Colour top, bottom, rim, ink, emblem;
};

ButtonColours ColoursOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::kHover:
      return {Hex(0xFFE68A), Hex(0xF4C534), Hex(0xFFF3C2), Hex(0x3A2A00), Hex(0x2B2200)};
    case ButtonLook::kPressed:
      return {Hex(0xC9921A), Hex(0xE0AE34), Hex(0x8C6410), Hex(0x2A1E00), Hex(0x2B2200)};
    case ButtonLook::kDisabled:
      return {Hex(0x9AA0A6), Hex(0x7D838A), Hex(0xB5BAC0), Hex(0xD5D8DD), Hex(0x5F646B)};
    case ButtonLook::kNormal:
      break;
  }
  return {Hex(0xF5D166), Hex(0xD9A21B), Hex(0xFBE7A6), Hex(0x3A2A00), Hex(0x2B2200)};
}

// A gold face with an arrow emblem on the left and the word beside it.
ImageBuffer ButtonPicture(std::string_view word, ButtonLook look) {
  ImageBuffer image(kButtonWidth, kButtonHeight);
  FillRect(image, {0, 0, kButtonWidth - 1, kButtonHeight - 1}, kSkinDark);
  const ButtonColours c = ColoursOf(look);
  const int32_t shift = look == ButtonLook::kPressed ? 1 : 0;
  const Rect face{1, 1, kButtonWidth - 3, kButtonHeight - 2};
  FillRoundRect(image, face, 7, c.rim);
  FillRoundRectGradient(image, {2, 2, kButtonWidth - 4, kButtonHeight - 3}, 6, c.top, c.bottom);
  const SubPoint emblem = PixelCentre(16 + shift, 16 + shift);
  FillCircle(image, emblem, 10 * kSub, c.emblem);
  const SubPoint arrow[3] = {
      {emblem.x - 28, emblem.y - 40}, {emblem.x + 40, emblem.y}, {emblem.x - 28, emblem.y + 40}};
  FillPolygon(image, arrow, c.top);
  const int32_t text_left = 32;
  const int32_t width = TextWidth(Face::kBold, 14, word);
  DrawText(image, text_left + (kButtonWidth - 6 - text_left - width) / 2 + shift, 21 + shift,
           Face::kBold, 14, word, c.ink);
  return image;
}

ImageBuffer Background() {
  ImageBuffer image(227, 328);
  FillRect(image, {0, 0, 226, 327}, kSkinDark);
  // Hint display area: a dark blue grid.
  FillRect(image, {0, 0, 226, 190}, kGridBase);
  for (int32_t x = 6; x < 227; x += 12) FillRect(image, {x, 0, x, 190}, kGridLine);
  for (int32_t y = 5; y <= 190; y += 12) FillRect(image, {0, y, 226, y}, kGridLine);
  FillRect(image, {0, 191, 226, 192}, Hex(0x2A3A5E));
  // The counters strip, then the four gold button places.
  FillRect(image, {0, 193, 226, 230}, Hex(0x161C2A));
  FillRect(image, {0, 231, 226, 302}, kSkinDark);
  for (const Point slot : {Point{2, 233}, Point{119, 233}, Point{2, 268}, Point{119, 268}}) {
    FillRoundRect(image, {slot.x - 1, slot.y - 1, slot.x + 105, slot.y + 32}, 8, Hex(0x8C6A1C));
    FillRoundRect(image, {slot.x + 1, slot.y + 1, slot.x + 103, slot.y + 30}, 7, kSkinDark);
  }
  FillRect(image, {0, 303, 226, 327}, kBottomBar);
  FillRect(image, {0, 303, 226, 303}, Hex(0x8DB6DE));
  return image;
}

// Red arrows on white, which the hint display draws as transparent.
ImageBuffer MarkerDown() {
  ImageBuffer image(23, 23);
  FillRect(image, {0, 0, 22, 22}, kWhite);
  const SubPoint head[3] = {{1 * kSub, 11 * kSub}, {22 * kSub, 11 * kSub}, {92, 22 * kSub}};
  FillRect(image, {7, 1, 15, 11}, kRed);
  FillPolygon(image, head, kRed);
  return image;
}

ImageBuffer MarkerLeft() {
  ImageBuffer image(20, 20);
  FillRect(image, {0, 0, 19, 19}, kWhite);
  const SubPoint head[3] = {{0, 80}, {10 * kSub, 1 * kSub}, {10 * kSub, 19 * kSub}};
  FillPolygon(image, head, kRed);
  FillRect(image, {10, 6, 18, 13}, kRed);
  return image;
}

ImageBuffer AppIcon() {
  ImageBuffer image(32, 32);
  FillRect(image, {0, 0, 31, 31}, kWhite);
  FillRoundRect(image, {0, 0, 31, 31}, 7, Hex(0x1B2030));
  const SubPoint c{16 * kSub, 16 * kSub};
  for (int32_t k = 0; k < 6; ++k) {
    static constexpr Point kDir[6] = {{0, -1000}, {866, -500}, {866, 500},
                                      {0, 1000},  {-866, 500}, {-866, -500}};
    const Point from = kDir[k], to = kDir[(k + 1) % 6];
    FillShape(image, {2, 2, 29, 29}, kCategoryColours[k], [=](int32_t x, int32_t y) {
      const int64_t dx = x - c.x, dy = y - c.y;
      return dx * dx + dy * dy <= 13 * 13 * kSub * kSub && from.x * dy - from.y * dx >= 0 &&
             to.x * dy - to.y * dx < 0;
    });
  }
  FillCircle(image, c, 4 * kSub, kWhite);
  FillCircle(image, c, 2 * kSub, Hex(0x1B2030));
  return image;
}

ImageBuffer PlayIcon() {
  ImageBuffer image(32, 32);
  FillRect(image, {0, 0, 31, 31}, kWhite);
  const SubPoint triangle[3] = {
      {7 * kSub, 4 * kSub}, {27 * kSub, 16 * kSub}, {7 * kSub, 28 * kSub}};
  FillPolygon(image, triangle, kRed);
  return image;
}

ImageBuffer FolderIcon() {
  ImageBuffer image(32, 32);
  FillRect(image, {0, 0, 31, 31}, kWhite);
  FillRoundRect(image, {2, 6, 14, 12}, 2, Hex(0xC9962A));
  FillRoundRect(image, {2, 9, 27, 27}, 2, Hex(0xC9962A));
  const SubPoint flap[4] = {
      {7 * kSub, 14 * kSub}, {31 * kSub, 14 * kSub}, {27 * kSub, 28 * kSub}, {2 * kSub, 28 * kSub}};
  FillPolygon(image, flap, Hex(0xF2C94C));
  return image;
}

}  // namespace

std::vector<NumberedPicture> DrawDialogPictures() {
  struct ButtonIds {
    std::string_view word;
    uint16_t normal, hover, pressed, disabled;
  };
  const ButtonIds buttons[] = {{"Autoplay", 150, 151, 152, 164},  {"Stop", 153, 154, 155, 159},
                               {"Play Hint", 144, 145, 146, 162}, {"Show Hint", 147, 148, 149, 163},
                               {"Collapse", 138, 139, 140, 160},  {"Expand", 141, 142, 143, 161}};
  std::vector<NumberedPicture> out;
  for (const ButtonIds& b : buttons) {
    out.push_back({b.normal, ButtonPicture(b.word, ButtonLook::kNormal)});
    out.push_back({b.hover, ButtonPicture(b.word, ButtonLook::kHover)});
    out.push_back({b.pressed, ButtonPicture(b.word, ButtonLook::kPressed)});
    out.push_back({b.disabled, ButtonPicture(b.word, ButtonLook::kDisabled)});
  }
  out.push_back({156, Background()});
  out.push_back({158, MarkerDown()});
  out.push_back({165, MarkerLeft()});
  out.push_back({128, AppIcon()});
  out.push_back({133, PlayIcon()});
  out.push_back({134, FolderIcon()});
  return out;
}

}  // namespace vm::practice

#include "practice/render/widgets.h"

#include "practice/render/draw.h"
#include "practice/render/palette.h"
#include "practice/render/second_look_art.h"

namespace vm::practice {
namespace {

// Direction of wheel boundary k (clockwise from the top), thousandths.
constexpr Point kBoundary[6] = {{0, -1000}, {866, -500}, {866, 500},
                                {0, 1000},  {-866, 500}, {-866, -500}};

int64_t Cross(Point a, int64_t x, int64_t y) {
  return a.x * y - a.y * x;
}

void DrawStar(ImageBuffer& page, Point c, Colour colour) {
  // Five outer points at radius 8 and inner at 3.5 pixels, in eighths.
  static constexpr SubPoint kStar[10] = {{0, -64}, {16, -22}, {61, -20}, {26, 8},    {38, 52},
                                         {0, 27},  {-38, 52}, {-26, 8},  {-61, -20}, {-16, -22}};
  SubPoint pts[10];
  for (int i = 0; i < 10; ++i) {
    pts[i] = {c.x * kSub + kSub / 2 + kStar[i].x, c.y * kSub + kSub / 2 + kStar[i].y};
  }
  FillPolygon(page, pts, colour);
}

}  // namespace

Colour CategoryColour(Look look, int32_t category) {
  return Decor(look, kCategoryColours[category >= 0 && category < 6 ? category : 0]);
}

void DrawCanvas(ImageBuffer& page, Look look) {
  FillVerticalGradient(page, {0, 0, kCanvasRight, kPageHeight - 1}, Decor(look, kCanvasTop),
                       Decor(look, kCanvasBottom));
}

// Rows of white and dark across the whole icon, so that a search for it cannot settle a
// pixel above or below where it is.
void DrawHouseIcon(ImageBuffer& page, Point c, Colour ink) {
  const int32_t cx = c.x * kSub + kSub / 2;
  const SubPoint roof[3] = {
      {cx, (c.y - 11) * kSub}, {cx - 92, (c.y - 1) * kSub}, {cx + 92, (c.y - 1) * kSub}};
  FillRect(page, {c.x + 5, c.y - 10, c.x + 7, c.y - 5}, ink);  // chimney
  FillPolygon(page, roof, ink);
  FillRect(page, {c.x - 8, c.y, c.x + 8, c.y + 9}, ink);
  FillRect(page, {c.x - 6, c.y + 2, c.x - 4, c.y + 6}, kSidebar);  // windows
  FillRect(page, {c.x + 4, c.y + 2, c.x + 6, c.y + 6}, kSidebar);
  FillRect(page, {c.x - 1, c.y + 3, c.x + 1, c.y + 9}, kSidebar);  // door
  FillRect(page, {c.x - 1, c.y - 6, c.x + 1, c.y - 3}, kSidebar);  // attic window
}

void DrawSidebar(ImageBuffer& page, Look look) {
  const Colour ground = Decor(look, kSidebar);
  const Colour icon = Decor(look, kSidebarIcon);
  FillRect(page, {kCanvasRight + 1, 0, kPageWidth - 1, kPageHeight - 1}, ground);
  FillRect(page, {kCanvasRight + 1, 0, kCanvasRight + 1, kPageHeight - 1},
           Decor(look, Hex(0x2A3147)));
  if (look == Look::kSecond) {
    DrawSecondHouseIcon(page, kHouseIconCentre, ground);
    DrawSecondSidebarIcons(page, kHouseIconCentre.x, icon, ground);
    return;
  }
  DrawHouseIcon(page, kHouseIconCentre, kWhite);
  DrawStar(page, {kHouseIconCentre.x, 140}, icon);
  FillCircle(page, PixelCentre(kHouseIconCentre.x, 190), 64, icon);
  FillCircle(page, PixelCentre(kHouseIconCentre.x, 190), 28, ground);
  DrawTextCentred(page, kHouseIconCentre.x + 1, 248, Face::kBold, 18, "?", icon);
}

void DrawButton(ImageBuffer& page, const PageButton& button, bool hover, Look look) {
  const Rect& f = button.face;
  // The second look's buttons are squarer, on a darker shadow.
  const int32_t radius = look == Look::kSecond ? 4 : 9;
  FillRoundRect(page, {f.left + 1, f.top + 3, f.right + 1, f.bottom + 3}, radius,
                Decor(look, Hex(0x1A3F73)));
  FillFramedRoundRect(page, f, radius, 2, Decor(look, kButtonBorder),
                      Decor(look, hover ? kButtonHover : kButtonFace));
  const LabelPlacement at = PlaceLabel(button);
  DrawText(page, at.pen_x, at.baseline, button.label_face, button.label_size, button.label,
           Decor(look, kButtonText));
  if (button.arrow_emblem) {
    const int32_t cx = (button.label_box.right + f.right) / 2;
    const int32_t cy = (f.top + f.bottom) / 2;
    FillCircle(page, PixelCentre(cx, cy), 14 * kSub, Decor(look, kAccentOrange));
    const SubPoint arrow[3] = {PixelCentre(cx - 4, cy - 8), PixelCentre(cx + 7, cy),
                               PixelCentre(cx - 4, cy + 8)};
    FillPolygon(page, arrow, kWhite);
  }
}

void DrawScreenButtons(ImageBuffer& page, const PageLayout& layout, ButtonAction hover) {
  for (const PageButton& button : layout.buttons) {
    if (!button.is_answer) DrawButton(page, button, button.action == hover, layout.look);
  }
}

void DrawCategoryWheel(ImageBuffer& page, Look look, Point hub, int32_t radius) {
  const SubPoint c = PixelCentre(hub.x, hub.y);
  const int32_t r = radius * kSub;
  FillCircle(page, c, r + 3 * kSub, Decor(look, kSidebar));
  for (int k = 0; k < 6; ++k) {
    const Point from = kBoundary[k];
    const Point to = kBoundary[(k + 1) % 6];
    const Rect bounds{hub.x - radius - 1, hub.y - radius - 1, hub.x + radius + 1,
                      hub.y + radius + 1};
    FillShape(page, bounds, CategoryColour(look, k), [=](int32_t x, int32_t y) {
      const int64_t dx = x - c.x, dy = y - c.y;
      return dx * dx + dy * dy <= static_cast<int64_t>(r) * r && Cross(from, dx, dy) >= 0 &&
             Cross(to, dx, dy) < 0;
    });
  }
  if (look == Look::kSecond) {
    DrawSecondWheelHub(page, hub, radius);
    return;
  }
  for (const Point& d : kBoundary) {
    const SubPoint rim{c.x + d.x * r / 1000, c.y + d.y * r / 1000};
    FillLine(page, c, rim, 14, kWhite);
  }
  FillCircle(page, c, 6 * kSub, kSidebar);
  FillCircle(page, c, 4 * kSub, kWhite);
  FillCircle(page, c, 12, kSidebar);
}

void DrawTimeBar(ImageBuffer& page, Look look, int32_t left, int32_t right, Point knob) {
  FillRoundRect(page, {left, knob.y - 3, right, knob.y + 3}, 3, Decor(look, Hex(0x1F4C86)));
  FillRoundRect(page, {left, knob.y - 3, knob.x, knob.y + 3}, 3, Decor(look, kAccentOrange));
  if (look == Look::kSecond) {
    DrawSecondKnob(page, knob);
    return;
  }
  const SubPoint c = PixelCentre(knob.x, knob.y);
  FillCircle(page, c, 38, kSidebar);
  FillCircle(page, c, 26, kWhite);
  FillCircle(page, c, 10, kAccentOrange);
}

void DrawTextCentred(ImageBuffer& page, int32_t centre_x, int32_t baseline, Face face, int32_t size,
                     std::string_view text, Colour colour) {
  DrawText(page, centre_x - TextWidth(face, size, text) / 2, baseline, face, size, text, colour);
}

}  // namespace vm::practice

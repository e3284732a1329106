#include "practice/render/second_look_art.h"

#include "practice/render/draw.h"
#include "practice/render/look.h"
#include "practice/render/palette.h"
#include "practice/render/widgets.h"

namespace vm::practice {
namespace {

constexpr Colour kGold = Hex(0xF5B82E);
constexpr Colour kInk = Hex(0x2B1740);

SubPoint At(Point p, int32_t dx, int32_t dy) {
  return PixelCentre(p.x + dx, p.y + dy);
}

}  // namespace

// A gold house: a roof of two strokes with a ridge cap, a body with one window and a door
// off centre.
void DrawSecondHouseIcon(ImageBuffer& page, Point c, Colour ground) {
  FillLine(page, At(c, -10, 0), At(c, 0, -9), 20, kGold);
  FillLine(page, At(c, 0, -9), At(c, 10, 0), 20, kGold);
  FillRect(page, {c.x - 1, c.y - 11, c.x + 1, c.y - 10}, kGold);
  FillRect(page, {c.x - 7, c.y + 1, c.x + 7, c.y + 10}, kGold);
  FillRect(page, {c.x - 5, c.y + 3, c.x - 2, c.y + 5}, ground);
  FillRect(page, {c.x + 2, c.y + 4, c.x + 4, c.y + 10}, ground);
  FillRect(page, {c.x - 7, c.y + 7, c.x - 1, c.y + 7}, ground);
}

// A bell, a square and a bar chart below the house, in place of the first look's icons.
void DrawSecondSidebarIcons(ImageBuffer& page, int32_t x, Colour ink, Colour ground) {
  FillCircle(page, PixelCentre(x, 140), 7 * kSub, ink);
  FillRect(page, {x - 8, 141, x + 8, 146}, ink);
  FillCircle(page, PixelCentre(x, 149), 2 * kSub, ink);
  FillRoundRect(page, {x - 8, 182, x + 8, 198}, 3, ink);
  FillRoundRect(page, {x - 5, 185, x + 5, 195}, 2, ground);
  for (int32_t i = 0; i < 3; ++i) {
    FillRect(page, {x - 8 + i * 6, 248 - 6 - i * 5, x - 4 + i * 6, 248}, ink);
  }
}

// Dark spokes, a dark ring and a white diamond hub with a gold eye left of centre.
void DrawSecondWheelHub(ImageBuffer& page, Point hub, int32_t radius) {
  static constexpr Point kSpokes[6] = {{500, -866}, {1000, 0},  {500, 866},
                                       {-500, 866}, {-1000, 0}, {-500, -866}};
  const SubPoint c = PixelCentre(hub.x, hub.y);
  const int32_t r = radius * kSub;
  for (const Point& d : kSpokes) {
    FillLine(page, c, {c.x + d.x * r / 1000, c.y + d.y * r / 1000}, 16, kInk);
  }
  FillCircle(page, c, 10 * kSub, kInk);
  FillCircle(page, c, 8 * kSub, Decor(Look::kSecond, Hex(0x2F80ED)));
  const SubPoint diamond[4] = {At(hub, 0, -7), At(hub, 7, 0), At(hub, 0, 7), At(hub, -7, 0)};
  FillPolygon(page, diamond, kWhite);
  FillRect(page, {hub.x - 2, hub.y - 1, hub.x, hub.y + 1}, kGold);
  FillRect(page, {hub.x + 2, hub.y - 4, hub.x + 2, hub.y + 4}, kInk);
}

// A square knob with a frame and two grip lines.
void DrawSecondKnob(ImageBuffer& page, Point k) {
  FillRect(page, {k.x - 6, k.y - 5, k.x + 5, k.y + 5}, kInk);
  FillRect(page, {k.x - 4, k.y - 3, k.x + 3, k.y + 3}, kGold);
  FillRect(page, {k.x - 2, k.y - 2, k.x - 2, k.y + 2}, kInk);
  FillRect(page, {k.x + 1, k.y - 2, k.x + 1, k.y + 2}, kInk);
}

// A slim pennant with a white chevron inside its point and a gold stud.
void DrawSecondRibbon(ImageBuffer& page, Point tip, Colour body) {
  const SubPoint t = PixelCentre(tip.x, tip.y);
  const int32_t half = 14 * kSub;
  const int32_t neck = t.x - 26 * kSub;
  const SubPoint shape[5] = {
      {0, t.y - half}, {neck, t.y - half}, t, {neck, t.y + half}, {0, t.y + half}};
  const SubPoint shade[5] = {{0, t.y - half + 24},
                             {neck + 24, t.y - half + 24},
                             {t.x + 24, t.y + 24},
                             {neck + 24, t.y + half + 24},
                             {0, t.y + half + 24}};
  FillPolygon(page, shade, Decor(Look::kSecond, Hex(0x8FA8C8)));
  FillPolygon(page, shape, body);
  FillLine(page, {t.x - 9 * kSub, t.y}, {neck - 2 * kSub, t.y - half + 3 * kSub}, 16, kWhite);
  FillLine(page, {t.x - 9 * kSub, t.y}, {neck - 2 * kSub, t.y + half - 3 * kSub}, 16, kWhite);
  FillRect(page, {tip.x - 19, tip.y - 2, tip.x - 16, tip.y + 1}, kGold);
}

// A gold diamond with a dark heart on the header, the panel's corner cut off diagonally.
void DrawSecondScoreBadge(ImageBuffer& page, Point c, Colour header) {
  const Point corner{c.x - 12, c.y - 12};
  const SubPoint cut[3] = {PixelCentre(corner.x - 1, corner.y - 1),
                           PixelCentre(corner.x + 9, corner.y - 1),
                           PixelCentre(corner.x - 1, corner.y + 9)};
  FillPolygon(page, cut, Decor(Look::kSecond, kCanvasTop));
  FillLine(page, PixelCentre(corner.x, corner.y + 8), PixelCentre(corner.x + 8, corner.y), 20,
           kGold);
  const SubPoint diamond[4] = {At(c, 0, -8), At(c, 8, 0), At(c, 0, 8), At(c, -8, 0)};
  FillPolygon(page, diamond, kGold);
  FillRect(page, {c.x - 2, c.y - 2, c.x + 2, c.y + 2}, header);
  FillRect(page, {c.x + 4, c.y + 6, c.x + 12, c.y + 7}, kWhite);
}

// The tab ends in a step with a gold post; the bar below has a double white edge.
void DrawSecondLobbyCorner(ImageBuffer& page, Point p, Colour tab, Colour bar) {
  FillRect(page, {0, 0, p.x, p.y}, tab);
  FillRect(page, {p.x - 8, p.y - 10, p.x, p.y - 8}, bar);
  FillRect(page, {0, p.y + 1, kCanvasRight, p.y + 26}, bar);
  FillRect(page, {0, p.y + 1, kCanvasRight, p.y + 1}, kWhite);
  FillRect(page, {0, p.y + 4, p.x + 6, p.y + 4}, kWhite);
  FillRect(page, {p.x - 2, p.y - 7, p.x + 2, p.y + 6}, kGold);
  FillRect(page, {p.x - 1, p.y - 3, p.x + 1, p.y - 2}, kInk);
}

}  // namespace vm::practice

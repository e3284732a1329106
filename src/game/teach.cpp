#include "game/teach.h"

#include <cstdlib>
#include <memory>

#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/image_buffer.h"
#include "image/image_file.h"
#include "image/pixel_tests.h"
#include "image/templates.h"

namespace vm {
namespace {

constexpr int32_t kEdge = 35;  // a step between neighbours the reader's tolerances can tell
// How far a click by eye on a button's middle may miss it.
constexpr int32_t kMarginSlack = 8;

Rect At(Point landmark, const Rect& r) {
  return OffsetFrom(landmark, r);
}

bool Inside(const ImageBuffer& image, const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right < image.Width() && r.bottom < image.Height();
}

bool Step(const ImageBuffer& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const Colour a = p.PixelAt(x0, y0), b = p.PixelAt(x1, y1);
  return std::abs(RedOf(a) - RedOf(b)) > kEdge || std::abs(GreenOf(a) - GreenOf(b)) > kEdge ||
         std::abs(BlueOf(a) - BlueOf(b)) > kEdge;
}

// A picture cut from a plain stretch of the page would be found anywhere: at least one pixel in
// twenty must differ from its right or lower neighbour.
bool ShowsDetail(const ImageBuffer& p) {
  int32_t steps = 0;
  for (int32_t y = 0; y < p.Height(); ++y) {
    for (int32_t x = 0; x < p.Width(); ++x) {
      if ((x + 1 < p.Width() && Step(p, x, y, x + 1, y)) ||
          (y + 1 < p.Height() && Step(p, x, y, x, y + 1))) {
        ++steps;
      }
    }
  }
  return steps * 20 >= p.Width() * p.Height();
}

// A word cut from a landmark beside its button's middle is found as well as a centred one but
// clicked off centre: the margins left and right of its detail must be alike.
bool ShowsCentredWord(const ImageBuffer& p) {
  int32_t first = -1, last = -1;
  for (int32_t x = 0; x + 1 < p.Width(); ++x) {
    for (int32_t y = 0; y < p.Height(); ++y) {
      if (Step(p, x, y, x + 1, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  // A step at x lies between x and x + 1.
  const int32_t left = first + 1, right = p.Width() - 1 - last;
  return first > 0 && right > 1 && std::abs(left - right) <= kMarginSlack;
}

// The capture with the pointer on the cut's button: the first whose pixels there differ from
// the plain capture's; nullptr when none does.
const ImageBuffer* PointerSource(const ImageBuffer& capture,
                                 const std::vector<ImageBuffer>& pointer_captures,
                                 const Rect& rect) {
  ImageBuffer plain, other;
  if (!Inside(capture, rect) || !CropBitmap(capture, rect, plain)) return nullptr;
  for (const ImageBuffer& pointer : pointer_captures) {
    if (Inside(pointer, rect) && CropBitmap(pointer, rect, other) && !SamePixels(plain, other)) {
      return &pointer;
    }
  }
  return nullptr;
}

std::string Cut(const ScreenLesson& lesson, const ImageBuffer& capture, Point landmark,
                const std::vector<ImageBuffer>& pointer_captures, std::vector<TaughtPicture>& out) {
  for (const TeachCut& cut : lesson.cuts) {
    const Rect rect = At(landmark, cut.rect);
    const ImageBuffer* source =
        cut.under_pointer ? PointerSource(capture, pointer_captures, rect) : &capture;
    if (source == nullptr) continue;
    TaughtPicture taught{cut.id, {}};
    if (!Inside(*source, rect) || !CropBitmap(*source, rect, taught.picture)) {
      return "picture " + std::to_string(cut.id) + " would lie outside the capture";
    }
    if (!ShowsDetail(taught.picture)) {
      return "picture " + std::to_string(cut.id) + " shows a plain area, not the game's detail";
    }
    if (cut.centred && !ShowsCentredWord(taught.picture)) {
      return "picture " + std::to_string(cut.id) + " is not centred on the button's word";
    }
    out.push_back(std::move(taught));
  }
  return "";
}

std::string StateText(const std::string& state) {
  std::string buttons;
  for (size_t i = 0; i < state.size(); ++i) {
    if (state[i] == 'X') buttons += (buttons.empty() ? "" : ",") + std::to_string(i);
  }
  return buttons.empty() ? "no buttons" : "buttons " + buttons;
}

// One reader as at program start, reading until it locates the game (once per search phase).
std::string ReadWith(const ScreenLesson& lesson, const ImageBuffer& capture, Point landmark,
                     int playmodes) {
  QuestionStore store;
  ScreenReader reader(store, playmodes);
  // A screen placed from the house icon it covers is read as after a screen that showed it.
  const bool covers_house = lesson.mode == kModeBreak;
  const Point origin{landmark.x + lesson.origin.x, landmark.y + lesson.origin.y};
  if (covers_house) reader.Kept().HomeIconPoint = origin;
  std::string state;
  for (int i = 0; i < 6; ++i) {
    state = reader.Read(capture, covers_house).Text();
    if (reader.Kept().GameAreaLocated) break;
  }
  const KeptReading& k = reader.Kept();
  if (!k.GameAreaLocated) return "the read with the new pictures finds no screen";
  if (k.ScreenMode != lesson.mode || !(reader.Origin() == origin)) {
    return "the read finds screen mode " + std::to_string(k.ScreenMode) + " at " +
           std::to_string(reader.Origin().x) + "," + std::to_string(reader.Origin().y);
  }
  if (k.HomeIconFound == covers_house) {
    return covers_house ? "the read finds a house icon" : "the read finds no house icon";
  }
  for (int button : lesson.buttons) {
    const bool tested = !(button == kTargetDaily && playmodes != 1) &&
                        !(button == kTargetSinglePlayer && playmodes == 1);
    if (tested && state[static_cast<size_t>(button)] != 'X') {
      return "the read finds " + StateText(state) + ", not button " + std::to_string(button);
    }
  }
  if (lesson.choices_shown && !reader.Question().ChoicesVisible) {
    return "the read finds no choices showing";
  }
  return "";
}

}  // namespace

TeachOutcome TeachScreen(const ScreenLesson& lesson, const ImageBuffer& capture, Point landmark,
                         const std::vector<ImageBuffer>& pointer_captures,
                         const std::string& staging, const std::string& restore) {
  TeachOutcome outcome;
  outcome.message = Cut(lesson, capture, landmark, pointer_captures, outcome.pictures);
  if (outcome.message.empty() && !SaveTaughtPictures(outcome.pictures, staging)) {
    outcome.message = "cannot write the pictures into " + staging;
  }
  if (outcome.message.empty()) {
    SetTemplateOverrideFolder(staging);
    for (const int playmodes : {0, 1}) {
      outcome.message = ReadWith(lesson, capture, landmark, playmodes);
      if (!outcome.message.empty()) break;
    }
    SetTemplateOverrideFolder(restore);
  }
  if (!outcome.message.empty()) {
    outcome.pictures.clear();
    return outcome;
  }
  outcome.ok = true;
  outcome.message = std::string(lesson.name) + ": located in mode " + std::to_string(lesson.mode) +
                    " at " + std::to_string(landmark.x) + "," + std::to_string(landmark.y);
  for (int button : lesson.buttons) outcome.message += ", button " + std::to_string(button);
  if (lesson.choices_shown) outcome.message += ", choices showing";
  return outcome;
}

bool SaveTaughtPictures(const std::vector<TaughtPicture>& pictures, const std::string& folder) {
  bool ok = true;
  for (const TaughtPicture& p : pictures) {
    ok = SaveBmpFile(p.picture, folder + "/" + std::to_string(p.id) + ".bmp") && ok;
  }
  return ok;
}

}  // namespace vm

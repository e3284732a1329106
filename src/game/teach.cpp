#include "game/teach.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "game/game_layout.h"
#include "game/landmark_fit.h"
#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/image_buffer.h"
#include "image/image_file.h"
#include "image/pixel_tests.h"
#include "image/templates.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kEdge = 35;  // a step between neighbours the reader's tolerances can tell
// How far a click by eye on a button's middle may miss it.
constexpr int32_t kMarginSlack = 8;
// How far from a missed click the landmark is looked for to tell the user where it lies.
constexpr int32_t kMissedLook = 40;

std::string Pixels(int32_t n) {
  return std::to_string(n) + (n == 1 ? " pixel" : " pixels");
}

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

bool Listed(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

struct Reading {
  bool located = false;
  int mode = 0;
  Point origin;
  bool house = false;
  bool choices = false;
  std::string state;
};

// One reader as at program start, reading until it locates the game (once per search phase).
// A screen placed from the house icon it covers is read as after a screen that showed it there.
Reading ReadAs(const ScreenLesson& lesson, const ImageBuffer& capture, Point landmark,
               int playmodes, const TemplateCache& pictures) {
  QuestionStore store;
  ScreenReader reader(store, pictures, playmodes);
  const bool covers_house = lesson.mode == kModeBreak;
  if (covers_house) {
    reader.Kept().HomeIconPoint = {landmark.x + lesson.origin.x, landmark.y + lesson.origin.y};
  }
  Reading r;
  for (int i = 0; i < 6; ++i) {
    r.state = reader.Read(capture, covers_house).Text();
    if (reader.Kept().GameAreaLocated) break;
  }
  const KeptReading& k = reader.Kept();
  r.located = k.GameAreaLocated;
  r.mode = k.ScreenMode;
  r.origin = reader.Origin();
  r.house = k.HomeIconFound;
  r.choices = reader.Question().ChoicesVisible;
  return r;
}

bool Tested(int button, int playmodes) {
  return !(button == kTargetDaily && playmodes != 1) &&
         !(button == kTargetSinglePlayer && playmodes == 1);
}

// What the read finds beyond the lesson's screen: a button it does not show, or the choices
// otherwise than it shows them; empty when nothing.
std::string Beyond(const ScreenLesson& lesson, const Reading& r) {
  if (r.mode != lesson.mode) return "screen mode " + std::to_string(r.mode);
  for (int i = kFirstTestedTarget; i <= kLastTestedTarget && i < static_cast<int>(r.state.size());
       ++i) {
    if (r.state[static_cast<size_t>(i)] == 'X' && !Listed(lesson.buttons, i) &&
        !Listed(lesson.untaught, i)) {
      return StateText(r.state) + " where the screen shows no button " + std::to_string(i);
    }
  }
  if (lesson.mode == kModeQuestion && r.choices != lesson.choices_shown) {
    return lesson.choices_shown ? "no choices showing" : "choices showing";
  }
  return "";
}

// Why the read of a screen taught at this landmark differs from what it shows; empty when not.
std::string ExactFault(const ScreenLesson& lesson, const Reading& r, Point landmark,
                       int playmodes) {
  const Point origin{landmark.x + lesson.origin.x, landmark.y + lesson.origin.y};
  if (!r.located) return "the read with the new pictures finds no screen";
  if (r.mode != lesson.mode || !(r.origin == origin)) {
    return "the read finds screen mode " + std::to_string(r.mode) + " at " +
           std::to_string(r.origin.x) + "," + std::to_string(r.origin.y);
  }
  const bool covers_house = lesson.mode == kModeBreak;
  if (r.house == covers_house) {
    return covers_house ? "the read finds a house icon" : "the read finds no house icon";
  }
  for (int button : lesson.buttons) {
    if (Tested(button, playmodes) && r.state[static_cast<size_t>(button)] != 'X') {
      return "the read finds " + StateText(r.state) + ", not button " + std::to_string(button);
    }
  }
  const std::string beyond = Beyond(lesson, r);
  return beyond.empty() ? "" : "the read finds " + beyond;
}

// Why a screen seen earlier in the teaching reads otherwise than it showed; empty when not.
// One not yet taught may go unread, but what is read of it must be there.
std::string SeenFault(const SeenScreen& seen, int playmodes, const TemplateCache& pictures) {
  const ScreenLesson& lesson = *seen.lesson;
  if (!seen.landmark) {
    // The break page is placed from its landmark alone.
    if (lesson.mode == kModeBreak) return "";
    const Reading r = ReadAs(lesson, *seen.capture, {}, playmodes, pictures);
    const std::string beyond = r.located ? Beyond(lesson, r) : "";
    return beyond.empty() ? "" : "the " + std::string(lesson.name) + " screen would read " + beyond;
  }
  const Reading r = ReadAs(lesson, *seen.capture, *seen.landmark, playmodes, pictures);
  const std::string fault = ExactFault(lesson, r, *seen.landmark, playmodes);
  return fault.empty() ? ""
                       : "on the " + std::string(lesson.name) + " screen taught before, " + fault;
}

// The pictures to try: those of restore that the lesson's do not replace, then the lesson's.
bool Stage(const std::vector<TaughtPicture>& pictures, const std::string& staging,
           const std::string& restore) {
  std::error_code ignored;
  for (const ScreenLesson& lesson : ScreenLessons()) {
    for (const TeachCut& cut : lesson.cuts) {
      const std::string name = std::to_string(cut.id) + ".bmp";
      const fs::path to = fs::path(staging) / name;
      fs::remove(to, ignored);
      if (!restore.empty()) fs::copy_file(fs::path(restore) / name, to, ignored);
    }
  }
  return SaveTaughtPictures(pictures, staging);
}

}  // namespace

std::string MissedSentence(const ScreenLesson& lesson, const ImageBuffer& capture, Point click) {
  const std::string landmark(lesson.landmark);
  std::string text = "Nothing was saved: Verimind finds " + landmark + " nowhere within " +
                     std::to_string(kLandmarkReach) + " pixels of your click.";
  const EdgeMap edges(capture, FitArea(lesson, capture, click, kMissedLook));
  const std::optional<Point> far = FitNear(lesson, edges, click, kMissedLook);
  if (!far) {
    return text + " Click on " + landmark +
           " in the picture, or capture the screen again if it does not show it.";
  }
  return text + " Click on " + landmark + ": it lies about " + MoveWords(click, *far) +
         " from where you clicked.";
}

std::string MoveWords(Point from, Point to) {
  const int32_t dx = to.x - from.x, dy = to.y - from.y;
  std::string move;
  if (dx != 0) move = Pixels(std::abs(dx)) + (dx > 0 ? " right" : " left");
  if (dy != 0) {
    move += (move.empty() ? "" : " and ") + Pixels(std::abs(dy)) + (dy > 0 ? " down" : " up");
  }
  return move.empty() ? "no pixels" : move;
}

TeachOutcome TeachScreen(const ScreenLesson& lesson, const ImageBuffer& capture, Point click,
                         const std::vector<ImageBuffer>& pointer_captures,
                         const std::string& staging, const std::string& restore,
                         const std::vector<SeenScreen>& seen) {
  TeachOutcome outcome;
  const std::optional<Point> exact = RefineLandmark(lesson, capture, click);
  if (!exact) {
    outcome.missed = true;
    outcome.message = MissedSentence(lesson, capture, click);
    return outcome;
  }
  const Point landmark = *exact;
  outcome.landmark = landmark;
  outcome.message = Cut(lesson, capture, landmark, pointer_captures, outcome.pictures);
  if (outcome.message.empty() && !Stage(outcome.pictures, staging, restore)) {
    outcome.message = "cannot write the pictures into " + staging;
  }
  if (outcome.message.empty()) {
    const TemplateCache staged(staging);
    for (const int playmodes : {0, 1}) {
      outcome.message = ExactFault(lesson, ReadAs(lesson, capture, landmark, playmodes, staged),
                                   landmark, playmodes);
      for (size_t i = 0; i < seen.size() && outcome.message.empty(); ++i) {
        outcome.message = SeenFault(seen[i], playmodes, staged);
      }
      if (!outcome.message.empty()) break;
    }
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

#include "game/teach_session.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "game/game_layout.h"
#include "game/landmark_find.h"
#include "game/landmark_fit.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// A page that keeps changing is taken as it is after this many ticks.
constexpr int kCaptureTicks = 30;
// A button that does not change under the pointer within this many ticks teaches no
// under-the-pointer picture.
constexpr int kPointTicks = 15;

std::string MakeStaging() {
  std::error_code error;
  std::random_device seed;
  const fs::path path =
      fs::temp_directory_path(error) / ("verimind-teach-" + std::to_string(seed()));
  if (error) return "";
  fs::create_directories(path, error);
  return error ? "" : path.string();
}

Point Centre(const Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool DiffersAt(const ImageBuffer& a, const ImageBuffer& b, const Rect& r) {
  ImageBuffer one, other;
  return CropBitmap(a, r, one) && CropBitmap(b, r, other) && !SamePixels(one, other);
}

std::string FoundText(const ScreenLesson& lesson) {
  std::string text = "Verimind now finds " + std::string(lesson.screen);
  std::string buttons;
  for (const int b : lesson.buttons) buttons += (buttons.empty() ? "" : ", ") + ButtonWords(b);
  if (!buttons.empty()) text += ", with " + buttons;
  return text + ". The pictures are saved and in use.";
}

}  // namespace

std::string ButtonWords(int target) {
  switch (target) {
    case kTargetDaily:
      return "Daily Game";
    case kTargetPlay:
      return "Play";
    case kTargetRoundMenu:
      return "Main Menu";
    case kTargetRoundContinue:
      return "Continue";
    case kTargetShowChoices:
      return "Show Choices";
    case kTargetProceed:
      return "Proceed";
    case kTargetSinglePlayer:
      return "Single Player";
    case kTargetBreakContinue:
      return "CONTINUE";
    case kTargetPlayAgain:
      return "the end-of-game button";
    default:
      return "button " + std::to_string(target);
  }
}

TeachSession::TeachSession(std::string pictures_folder)
    : folder_(std::move(pictures_folder)), staging_(MakeStaging()), seen_(LessonCount()) {}

TeachSession::~TeachSession() {
  std::error_code ignored;
  if (!staging_.empty()) fs::remove_all(staging_, ignored);
}

size_t TeachSession::LessonCount() const {
  return ScreenLessons().size();
}

const ScreenLesson& TeachSession::Lesson() const {
  return ScreenLessons()[index_];
}

std::string TeachSession::Title() const {
  return "Screen " + std::to_string(index_ + 1) + " of " + std::to_string(LessonCount()) + ": " +
         std::string(Lesson().screen);
}

std::string TeachSession::Advice() const {
  const std::string landmark(Lesson().landmark);
  switch (step_) {
    case TeachStep::kShowScreen:
      return "Bring the game to this screen, then press Capture. Verimind clicks nothing in the "
             "game while this window is open.";
    case TeachStep::kCapturing:
      return "Capturing the game window...";
    case TeachStep::kMarkLandmark:
    case TeachStep::kRefused:
      return "Click " + landmark + " in the picture" +
             (LandmarkFindable(Lesson()) ? ", or press Find it. " : ". ") +
             "The magnifier shows the pixels under the pointer.";
    case TeachStep::kPointing:
      return "Reading the buttons under the pointer. Please keep the mouse still.";
    case TeachStep::kTaught:
      return "Press Next screen to go on, or Capture to teach this screen again.";
  }
  return "";
}

void TeachSession::StartCapture() {
  if (Busy()) return;
  before_capture_ = step_;
  step_ = TeachStep::kCapturing;
  ticks_ = 0;
  last_.Clear();
}

void TeachSession::MarkLandmark(Point click) {
  if (!TakesLandmark()) return;
  pictures_.clear();
  click_ = click;
  const std::optional<Point> exact = RefineLandmark(Lesson(), capture_, click);
  if (!exact) {
    landmark_ = {-1, -1};
    step_ = TeachStep::kRefused;
    result_ = MissedSentence(Lesson(), capture_, click);
    return;
  }
  const Point at = *exact;
  landmark_ = at;
  spots_.clear();
  for (const TeachCut& cut : Lesson().cuts) {
    if (!cut.under_pointer) continue;
    const Rect r = OffsetFrom(at, cut.rect);
    spots_.push_back({Centre(r), r});
  }
  spot_ = 0;
  ticks_ = 0;
  pointer_captures_.clear();
  if (spots_.empty()) {
    Try();
    return;
  }
  step_ = TeachStep::kPointing;
}

bool TeachSession::CanFindLandmark() const {
  return TakesLandmark() && LandmarkFindable(Lesson());
}

void TeachSession::LookForLandmark() {
  if (!CanFindLandmark()) return;
  if (const std::optional<Point> at = FindLandmark(Lesson(), capture_)) {
    MarkLandmark(*at);
    return;
  }
  result_ = "Verimind cannot find " + std::string(Lesson().landmark) +
            " in this capture. Click it in the picture, or capture the screen again.";
}

bool TeachSession::Tick(TeachDesk& desk) {
  if (step_ == TeachStep::kCapturing) return TickCapture(desk);
  if (step_ == TeachStep::kPointing) return TickPointing(desk);
  return false;
}

bool TeachSession::TickCapture(TeachDesk& desk) {
  ImageBuffer shot;
  std::string why;
  ++ticks_;
  if (!desk.CaptureGame(shot, why)) {
    if (ticks_ < kCaptureTicks) return false;
    step_ = before_capture_;
    result_ = why;
    return true;
  }
  // Two captures alike: the page has painted and holds still.
  const bool settled = !last_.Empty() && SamePixels(last_, shot);
  if (!settled && ticks_ < kCaptureTicks) {
    last_ = std::move(shot);
    return false;
  }
  capture_ = std::move(shot);
  seen_[index_] = {capture_, std::nullopt};
  last_.Clear();
  pictures_.clear();
  landmark_ = click_ = {-1, -1};
  result_.clear();
  step_ = TeachStep::kMarkLandmark;
  return true;
}

bool TeachSession::TickPointing(TeachDesk& desk) {
  if (ticks_++ == 0) {
    desk.PointAt(spots_[spot_].at);
    return false;
  }
  ImageBuffer shot;
  std::string why;
  const bool changed = desk.CaptureGame(shot, why) && shot.Width() == capture_.Width() &&
                       shot.Height() == capture_.Height() &&
                       DiffersAt(capture_, shot, spots_[spot_].rect);
  if (changed) pointer_captures_.push_back(std::move(shot));
  if (!changed && ticks_ <= kPointTicks) return false;
  ticks_ = 0;
  if (++spot_ < spots_.size()) return false;
  PointerHome(desk);
  Try();
  return true;
}

// The pointer rests on the landmark, which lies on no button, before it goes back: a page that
// never sees the pointer leave then keeps no button lit.
void TeachSession::PointerHome(TeachDesk& desk) {
  desk.PointAt(landmark_);
  desk.PointerBack();
}

void TeachSession::Close(TeachDesk& desk) {
  if (step_ != TeachStep::kPointing) return;
  PointerHome(desk);
  pointer_captures_.clear();
  step_ = TeachStep::kMarkLandmark;
}

std::vector<SeenScreen> TeachSession::SeenBefore() const {
  std::vector<SeenScreen> seen;
  for (size_t i = 0; i < seen_.size(); ++i) {
    if (i == index_ || seen_[i].capture.Empty()) continue;
    seen.push_back({&ScreenLessons()[i], &seen_[i].capture, seen_[i].landmark});
  }
  return seen;
}

void TeachSession::Try() {
  TeachOutcome outcome = TeachScreen(Lesson(), capture_, landmark_, pointer_captures_, staging_,
                                     folder_, SeenBefore());
  pointer_captures_.clear();
  pictures_.clear();
  if (!outcome.ok) {
    step_ = TeachStep::kRefused;
    result_ = outcome.missed ? outcome.message
                             : "These pictures would misread the game (" + outcome.message +
                                   "). Nothing was saved: capture this screen again, or click " +
                                   std::string(Lesson().landmark) + " again.";
    return;
  }
  std::error_code made;
  fs::create_directories(folder_, made);
  if (!SaveTaughtPictures(outcome.pictures, folder_)) {
    step_ = TeachStep::kRefused;
    result_ = "The pictures are good but cannot be written into " + folder_ + ".";
    return;
  }
  ++picture_changes_;
  pictures_ = std::move(outcome.pictures);
  seen_[index_].landmark = landmark_;
  step_ = TeachStep::kTaught;
  result_ = FoundText(Lesson());
  if (!(click_ == landmark_)) {
    result_ += " They were cut at the exact landmark, " + MoveWords(click_, landmark_) +
               " from your click.";
  }
}

void TeachSession::NextScreen() {
  ToScreen(index_ + 1);
}

void TeachSession::PreviousScreen() {
  ToScreen(index_ + LessonCount() - 1);
}

void TeachSession::ToScreen(size_t index) {
  if (Busy()) return;
  index_ = index % LessonCount();
  step_ = TeachStep::kShowScreen;
  capture_.Clear();
  pictures_.clear();
  landmark_ = click_ = {-1, -1};
  result_.clear();
}

void TeachSession::RestoreBuiltIn() {
  if (Busy()) return;
  int removed = 0;
  for (const ScreenLesson& lesson : ScreenLessons()) {
    for (const TeachCut& cut : lesson.cuts) {
      std::error_code ignored;
      removed += fs::remove(fs::path(folder_) / (std::to_string(cut.id) + ".bmp"), ignored);
    }
  }
  ++picture_changes_;
  pictures_.clear();
  for (Seen& seen : seen_) seen.landmark.reset();  // the built-in pictures need not read them
  if (step_ == TeachStep::kTaught) step_ = TeachStep::kMarkLandmark;
  result_ = removed > 0 ? "Verimind uses its built-in pictures again."
                        : "Verimind already uses its built-in pictures.";
}

}  // namespace vm

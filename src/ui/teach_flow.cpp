#include "ui/teach_flow.h"

#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "image/templates.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

struct ScreenWords {
  std::string_view lesson;
  std::string_view words;
};

constexpr ScreenWords kScreenWords[] = {
    {"lobby", "the lobby, where you choose a game"},
    {"start", "the first start page, with Play"},
    {"rules", "the second start page, with Proceed"},
    {"question", "a question, before its choices show"},
    {"choices", "a question with its choices showing"},
    {"round-end", "the end of a round"},
    {"break", "the break page after a round"},
    {"game-over", "game over, with Main Menu"},
    {"game-over-continue", "game over, with Continue"},
};

std::string WordsFor(std::string_view lesson) {
  for (const ScreenWords& w : kScreenWords) {
    if (w.lesson == lesson) return std::string(w.words);
  }
  return std::string(lesson);
}

Point Centre(Point landmark, const Rect& r) {
  return {landmark.x + (r.left + r.right) / 2, landmark.y + (r.top + r.bottom) / 2};
}

// A scratch folder of its own for trying pictures before they are kept.
std::string MakeStaging() {
  std::random_device seed;
  const fs::path path = fs::temp_directory_path() / ("verimind-teach-" + std::to_string(seed()));
  std::error_code error;
  fs::create_directories(path, error);
  return error ? std::string() : path.string();
}

}  // namespace

TeachFlow::TeachFlow(std::string pictures_folder)
    : folder_(std::move(pictures_folder)), staging_(MakeStaging()) {}

TeachFlow::~TeachFlow() {
  std::error_code ignored;
  if (!staging_.empty()) fs::remove_all(staging_, ignored);
}

size_t TeachFlow::LessonCount() const {
  return ScreenLessons().size();
}

const ScreenLesson& TeachFlow::Lesson() const {
  return ScreenLessons()[index_];
}

std::string TeachFlow::Title() const {
  return "Screen " + std::to_string(index_ + 1) + " of " + std::to_string(LessonCount()) + ": " +
         WordsFor(Lesson().name);
}

std::string TeachFlow::Advice() const {
  const std::string landmark(Lesson().landmark);
  switch (step_) {
    case FlowStep::kShowScreen:
      return "Bring the game to " + WordsFor(Lesson().name) +
             ". Keep the pointer off its buttons and press Capture.";
    case FlowStep::kMarkLandmark:
      return "Click " + landmark +
             " in the picture. The magnifier shows the pixel under the pointer.";
    case FlowStep::kTaught:
      return "Saved. Press Next for the next screen.";
    case FlowStep::kRefused:
      return "Nothing was saved. Click " + landmark + " again, or capture again.";
  }
  return "";
}

void TeachFlow::Captured(ImageBuffer capture) {
  capture_ = std::move(capture);
  pictures_.clear();
  landmark_ = {-1, -1};
  step_ = FlowStep::kMarkLandmark;
  result_ = "Captured " + std::to_string(capture_.Width()) + " x " +
            std::to_string(capture_.Height()) + " pixels of the game window.";
}

void TeachFlow::CaptureFailed(const std::string& why) {
  result_ = "No capture: " + why;
}

std::vector<Point> TeachFlow::PointerSpots(Point landmark) const {
  std::vector<Point> spots;
  for (const TeachCut& cut : Lesson().cuts) {
    if (cut.under_pointer) spots.push_back(Centre(landmark, cut.rect));
  }
  return spots;
}

bool TeachFlow::Teach(Point landmark, const std::vector<ImageBuffer>& pointer_captures) {
  if (capture_.Empty()) return false;
  landmark_ = landmark;
  if (staging_.empty()) {
    step_ = FlowStep::kRefused;
    result_ = "Not saved: no scratch folder could be made.";
    return false;
  }
  TeachOutcome outcome =
      TeachScreen(Lesson(), capture_, landmark, pointer_captures, staging_, folder_);
  pictures_ = std::move(outcome.pictures);
  if (!outcome.ok) {
    step_ = FlowStep::kRefused;
    result_ = "Not saved: " + outcome.message + ".";
    return false;
  }
  std::error_code made;
  fs::create_directories(folder_, made);
  if (!SaveTaughtPictures(pictures_, folder_)) {
    step_ = FlowStep::kRefused;
    result_ = "Not saved: cannot write the pictures into " + folder_ + ".";
    return false;
  }
  SetTemplateOverrideFolder(folder_);  // the reader takes them from its next read
  step_ = FlowStep::kTaught;
  result_ = "Read again with these pictures: " + outcome.message + ". Saved " +
            std::to_string(pictures_.size()) + " pictures in " + folder_ + ".";
  return true;
}

void TeachFlow::ToScreen(size_t index) {
  index_ = index % LessonCount();
  step_ = FlowStep::kShowScreen;
  capture_ = ImageBuffer();
  pictures_.clear();
  landmark_ = {-1, -1};
  result_.clear();
}

void TeachFlow::NextScreen() {
  ToScreen(index_ + 1);
}

void TeachFlow::PreviousScreen() {
  ToScreen(index_ + LessonCount() - 1);
}

bool TeachFlow::RestoreBuiltIn() {
  bool ok = true;
  for (const ScreenLesson& lesson : ScreenLessons()) {
    for (const TeachCut& cut : lesson.cuts) {
      std::error_code error;
      fs::remove(fs::path(folder_) / (std::to_string(cut.id) + ".bmp"), error);
      ok = ok && !error;
    }
  }
  SetTemplateOverrideFolder(folder_);
  result_ = ok ? "The built-in pictures are used again." : "Some pictures could not be removed.";
  return ok;
}

}  // namespace vm

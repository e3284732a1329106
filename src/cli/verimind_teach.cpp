// verimind-teach --screen NAME (--at X,Y | --find) --pictures DIR SHOT.png [POINTER.png ...]:
// cuts the pictures of one game screen from a capture of the game window at its landmark, found
// to the pixel near the point given or in the whole capture (the under-the-pointer pictures from
// captures with the pointer on a button), checks them with a read of the capture and saves them
// into DIR only when that read finds the screen. A point too far from the landmark saves nothing.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/landmark_find.h"
#include "game/teach.h"
#include "image/image_file.h"

namespace {

namespace fs = std::filesystem;

struct TeachArgs {
  std::string screen;
  vm::Point at{-1, -1};
  bool at_given = false;
  bool find = false;
  std::string pictures;
  std::vector<std::string> shots;
};

bool ReadPoint(std::string_view text, vm::Point& out) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const auto x = std::from_chars(text.data(), text.data() + comma, out.x);
  const auto y = std::from_chars(text.data() + comma + 1, text.data() + text.size(), out.y);
  return x.ec == std::errc() && x.ptr == text.data() + comma && y.ec == std::errc() &&
         y.ptr == text.data() + text.size();
}

bool Parse(int argc, char** argv, TeachArgs& a, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool valued = arg == "--screen" || arg == "--at" || arg == "--pictures";
    if (valued && i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    if (arg == "--screen") {
      a.screen = argv[++i];
    } else if (arg == "--at") {
      a.at_given = ReadPoint(argv[++i], a.at);
      if (!a.at_given) {
        error = "--at " + std::string(argv[i]) + ": not X,Y in the capture's pixels";
        return false;
      }
    } else if (arg == "--find") {
      a.find = true;
    } else if (arg == "--pictures") {
      a.pictures = argv[++i];
    } else if (arg.substr(0, 2) == "--") {
      error = "unknown option " + std::string(arg);
      return false;
    } else {
      a.shots.emplace_back(arg);
    }
  }
  if (a.at_given && a.find) {
    error = "--at and --find exclude each other";
    return false;
  }
  if (a.screen.empty() || (!a.at_given && !a.find) || a.pictures.empty() || a.shots.empty()) {
    error = "needs --screen, --at or --find, --pictures and a capture";
    return false;
  }
  return true;
}

void Usage() {
  std::fprintf(stderr,
               "usage: verimind-teach --screen NAME (--at X,Y | --find) --pictures DIR SHOT.png "
               "[POINTER.png ...]\n  screens and their landmarks (--find: found by Verimind):\n");
  for (const vm::ScreenLesson& lesson : vm::ScreenLessons()) {
    std::fprintf(stderr, "    %-20s %s%s\n", std::string(lesson.name).c_str(),
                 std::string(lesson.landmark).c_str(),
                 vm::LandmarkFindable(lesson) ? " (--find)" : "");
  }
}

// A scratch folder for trying the pictures, removed on every path.
class Staging {
 public:
  Staging() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("verimind-teach-" + std::to_string(seed()));
    fs::create_directories(path_, error_);
  }
  ~Staging() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  bool Ok() const { return !error_; }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
  std::error_code error_;
};

}  // namespace

int main(int argc, char** argv) {
  TeachArgs args;
  std::string error;
  if (!Parse(argc, argv, args, error)) {
    std::fprintf(stderr, "verimind-teach: %s\n", error.c_str());
    Usage();
    return 2;
  }
  const vm::ScreenLesson* lesson = vm::LessonNamed(args.screen);
  if (lesson == nullptr) {
    std::fprintf(stderr, "verimind-teach: no screen named \"%s\"\n", args.screen.c_str());
    Usage();
    return 2;
  }
  std::vector<vm::ImageBuffer> captures;
  for (const std::string& shot : args.shots) {
    captures.push_back(vm::LoadImageFile(shot));
    if (captures.back().Empty()) {
      std::fprintf(stderr, "verimind-teach: cannot read %s\n", shot.c_str());
      return 1;
    }
  }
  if (args.find) {
    const std::optional<vm::Point> found = vm::FindLandmark(*lesson, captures[0]);
    if (!found) {
      std::fprintf(stderr, "verimind-teach: nothing saved: %s not found in %s%s\n",
                   std::string(lesson->landmark).c_str(), args.shots[0].c_str(),
                   vm::LandmarkFindable(*lesson) ? "" : " (only the user can point at it)");
      return 1;
    }
    args.at = *found;
  }
  Staging staging;
  if (!staging.Ok()) {
    std::fprintf(stderr, "verimind-teach: cannot make a scratch folder\n");
    return 1;
  }
  const std::vector<vm::ImageBuffer> pointers(captures.begin() + 1, captures.end());
  const vm::TeachOutcome outcome =
      vm::TeachScreen(*lesson, captures[0], args.at, pointers, staging.Path(), args.pictures);
  if (!outcome.ok) {
    std::fprintf(stderr, "verimind-teach: %s%s\n",
                 outcome.missed ? "" : "nothing saved: ", outcome.message.c_str());
    return 1;
  }
  std::error_code made;
  fs::create_directories(args.pictures, made);
  if (!vm::SaveTaughtPictures(outcome.pictures, args.pictures)) {
    std::fprintf(stderr, "verimind-teach: cannot write the pictures into %s\n",
                 args.pictures.c_str());
    return 1;
  }
  std::printf("%s\n", outcome.message.c_str());
  std::printf("landmark found at %d,%d\n", outcome.landmark.x, outcome.landmark.y);
  for (const vm::TaughtPicture& p : outcome.pictures) {
    std::printf("saved %s/%u.bmp (%d x %d)\n", args.pictures.c_str(), p.id, p.picture.Width(),
                p.picture.Height());
  }
  return 0;
}

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/teach.h"
#include "game/teach_lessons.h"
#include "image/image_buffer.h"

namespace vm {

// What a teaching window needs of the desktop: the game's browser window captured as the
// reader captures it, and the pointer put on it (never a click).
class FlowDesk {
 public:
  virtual ~FlowDesk() = default;
  // False, saying why, when there is no browser window or another window covers it.
  virtual bool CaptureGame(ImageBuffer& out, std::string& why) = 0;
  // Puts the pointer on this pixel of the last capture.
  virtual bool PointAt(Point in_capture) = 0;
  // The pointer goes back to where it was before the first PointAt.
  virtual void PointerBack() = 0;
};

enum class FlowStep {
  kShowScreen,    // the user brings the game to the screen and presses Capture
  kMarkLandmark,  // the capture shows; the user clicks the landmark in it
  kTaught,        // the pictures read the capture as the screen and were saved
  kRefused,       // the read with the cut pictures failed; nothing was saved
};

// One teaching of the game's look, a screen at a time: what the window says, the capture, the
// landmark's pictures tried by a read and saved into the pictures folder only when the read
// finds the screen. The window draws it and passes on what the user does.
class TeachFlow {
 public:
  explicit TeachFlow(std::string pictures_folder);
  ~TeachFlow();
  TeachFlow(const TeachFlow&) = delete;
  TeachFlow& operator=(const TeachFlow&) = delete;

  size_t LessonIndex() const { return index_; }
  size_t LessonCount() const;
  const ScreenLesson& Lesson() const;
  FlowStep Step() const { return step_; }
  std::string Title() const;   // which screen, of how many
  std::string Advice() const;  // what to do now
  const std::string& Result() const { return result_; }
  const ImageBuffer& Capture() const { return capture_; }
  const std::vector<TaughtPicture>& Pictures() const { return pictures_; }
  Point Landmark() const { return landmark_; }
  const std::string& PicturesFolder() const { return folder_; }

  void Captured(ImageBuffer capture);
  void CaptureFailed(const std::string& why);
  // Where the pointer rests, in the capture, for each under-the-pointer picture of the
  // landmark's screen.
  std::vector<Point> PointerSpots(Point landmark) const;
  // The user clicked the landmark; one capture with the pointer on each PointerSpots entry.
  // True when the pictures were saved (they take effect at once).
  bool Teach(Point landmark, const std::vector<ImageBuffer>& pointer_captures);
  void NextScreen();
  void PreviousScreen();
  // Removes every picture a lesson cuts from the folder: the built-in ones are used again.
  bool RestoreBuiltIn();

 private:
  void ToScreen(size_t index);

  std::string folder_;
  std::string staging_;
  size_t index_ = 0;
  FlowStep step_ = FlowStep::kShowScreen;
  std::string result_;
  ImageBuffer capture_;
  Point landmark_{-1, -1};
  std::vector<TaughtPicture> pictures_;
};

}  // namespace vm

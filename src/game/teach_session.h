#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/teach.h"
#include "game/teach_lessons.h"
#include "image/image_buffer.h"

namespace vm {

// What a teaching window shows and lets the user do; the window only draws it.
enum class TeachStep {
  kShowScreen,    // the user brings the game to the screen and presses Capture
  kCapturing,     // the window steps aside while the game is captured
  kMarkLandmark,  // the capture shows; the user clicks the landmark in it
  kPointing,      // the pointer visits the buttons for their under-the-pointer pictures
  kTaught,        // the pictures read the screen and are saved
  kRefused,       // the read with the cut pictures failed; nothing saved
};

// The desktop as teaching needs it: a capture of the game's browser window and the pointer.
class TeachDesk {
 public:
  virtual ~TeachDesk() = default;
  // The game's browser window as the reader captures it; false, saying why, when there is none
  // or another window covers it.
  virtual bool CaptureGame(ImageBuffer& out, std::string& why) = 0;
  // Moves the pointer onto this pixel of the last capture.
  virtual void PointAt(Point in_capture) = 0;
  // Returns the pointer to where it was before the first PointAt.
  virtual void PointerBack() = 0;
  // Where a window of this screen rectangle (right and bottom exclusive) goes to leave the game
  // uncovered; none when there is no game or no room.
  virtual std::optional<Point> PlaceBesideGame(const Rect& own) = 0;
};

// One teaching of the game's look, screen by screen: the order of the screens, what to say at
// each step, when pictures are saved into the user's pictures folder and when they are removed.
// Timer-driven: the window calls Tick every kTickMs while Busy().
class TeachSession {
 public:
  static constexpr unsigned kTickMs = 100;

  explicit TeachSession(std::string pictures_folder);
  ~TeachSession();
  TeachSession(const TeachSession&) = delete;
  TeachSession& operator=(const TeachSession&) = delete;

  size_t LessonCount() const;
  size_t LessonIndex() const { return index_; }
  const ScreenLesson& Lesson() const;
  TeachStep Step() const { return step_; }
  // Capturing or pointing: the window keeps out of the game's way and ticks.
  bool Busy() const { return step_ == TeachStep::kCapturing || step_ == TeachStep::kPointing; }
  // Whether the capture takes a landmark click now.
  bool TakesLandmark() const {
    return step_ == TeachStep::kMarkLandmark || step_ == TeachStep::kRefused;
  }
  // Whether Verimind can look for the landmark in the capture itself now.
  bool CanFindLandmark() const;

  std::string Title() const;                             // which screen, of how many
  std::string Advice() const;                            // what to do now
  const std::string& Result() const { return result_; }  // what the last try or capture found

  const ImageBuffer& Capture() const { return capture_; }
  // The exact landmark of the last try, found near the click, in the capture; (-1, -1) before
  // one and after a click too far from it.
  Point Landmark() const { return landmark_; }
  // Where the user clicked for the last try; (-1, -1) before one.
  Point Click() const { return click_; }
  const std::vector<TaughtPicture>& Pictures() const { return pictures_; }
  const std::string& PicturesFolder() const { return folder_; }
  // Counts the changes to the pictures folder: saves and returns to the built-in pictures.
  unsigned PictureChanges() const { return picture_changes_; }

  void StartCapture();
  // The user clicked the landmark in the capture: the exact landmark is found near the click,
  // then the pointer visits the buttons, or the pictures are tried at once when the screen has
  // none. A click too far from it is refused with a sentence that says where to click.
  void MarkLandmark(Point at);
  // Looks for the landmark in the capture and goes on as after a click there; when the capture
  // does not show it, says so and waits for the user's click.
  void LookForLandmark();
  // Advances a capture or a pointing; true when the step changed.
  bool Tick(TeachDesk& desk);
  // On to the next screen (after the last, the first again).
  void NextScreen();
  // Back to the previous screen (before the first, the last).
  void PreviousScreen();
  // Removes every taught picture from the folder: the built-in ones are used again.
  void RestoreBuiltIn();
  // The window closes: a pointer still on the game's buttons goes back where it was, and the
  // capture waits for its landmark again.
  void Close(TeachDesk& desk);

 private:
  struct Spot {
    Point at;
    Rect rect;
  };
  // The last capture of a screen in this teaching, and its landmark once taught.
  struct Seen {
    ImageBuffer capture;
    std::optional<Point> landmark;
  };
  bool TickCapture(TeachDesk& desk);
  bool TickPointing(TeachDesk& desk);
  void PointerHome(TeachDesk& desk);
  void Try();
  void ToScreen(size_t index);
  std::vector<SeenScreen> SeenBefore() const;

  std::string folder_;
  std::string staging_;
  size_t index_ = 0;
  TeachStep step_ = TeachStep::kShowScreen;
  TeachStep before_capture_ = TeachStep::kShowScreen;
  std::string result_;
  ImageBuffer capture_;
  ImageBuffer last_;  // the previous tick's capture: a capture is taken once two agree
  int ticks_ = 0;
  Point landmark_{-1, -1};
  Point click_{-1, -1};
  std::vector<Spot> spots_;
  size_t spot_ = 0;
  std::vector<ImageBuffer> pointer_captures_;
  std::vector<TaughtPicture> pictures_;
  std::vector<Seen> seen_;  // by lesson
  unsigned picture_changes_ = 0;
};

// The words for a screen button position of the reader ("Show Choices").
std::string ButtonWords(int target);

}  // namespace vm

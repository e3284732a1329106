#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/desktop_look.h"
#include "game/game_layout.h"
#include "game/reading_state.h"
#include "game/screen_state.h"
#include "image/geometry.h"
#include "image/image_buffer.h"
#include "image/templates.h"

namespace vm {

class QuestionStore;

// What tells one screen of the game from the next. The buttons alone are the same for every
// question with its choices shown, so the question's facts are part of it; two questions in a
// row are told apart by the screens read between them.
struct ScreenKey {
  ScreenState state;
  std::string question;
  bool question_read = false;
  bool choices_visible = false;
  bool counts_taken = false;
  bool answer_marked = false;
  friend bool operator==(const ScreenKey&, const ScreenKey&) = default;
};

// Reads the game from one picture of the game window: finds the game area, tells which buttons
// the screen shows, measures the question, looks it up and learns it. It keeps what a read
// leaves for the next one and asks nothing of the system, so a stored screenshot reads as a
// live capture does.
class ScreenReader {
 public:
  // pictures: the ones the read searches for, kept by whoever owns the reader. playmodes: of
  // the settings, which lobby button the read tests for (1: the daily game).
  ScreenReader(QuestionStore& store, const TemplateCache& pictures, int playmodes = 0)
      : store_(store), pictures_(pictures), playmodes_(playmodes) {}
  // The settings changed.
  void UsePlaymodes(int playmodes) { playmodes_ = playmodes; }

  // A whole read of a capture one pixel larger than its window: the state of this screen, or
  // one that shows nothing when the game is not found in it. covers are the rectangles of the
  // window that other windows hide (window coordinates, inclusive): the question is measured
  // only where none lies.
  ScreenState Read(const ImageBuffer& capture, bool adjusted_browser,
                   const std::vector<Rect>& covers = {});
  // Searches the capture of a w x h game window for the game area.
  bool FindGameArea(const ImageBuffer& capture, int32_t w, int32_t h, bool adjusted_browser);
  // Whether the page fills a w x h window, as in a browser window sized to it; the searches then
  // cover the window as a whole. In a larger window they follow the page's house icon.
  static bool PageFillsWindow(int32_t w, int32_t h);
  // The part of a w x h window (inclusive, window coordinates) that the next read looks at;
  // the rest of its capture may be left out.
  Rect NeededArea(int32_t w, int32_t h) const;
  // Where the page lies in a window larger than it, once its house icon was seen (window
  // coordinates, right and bottom exclusive).
  std::optional<Rect> PlacedPage() const;
  // Reads a search of a lost game takes to cover a w x h window once.
  static int SearchReadsFor(int32_t w, int32_t h);
  // The part of a read that follows a successful FindGameArea.
  ScreenState ReadLocated(const ImageBuffer& capture, const std::vector<Rect>& covers = {});
  // The game window is gone or the game is not in it.
  void LoseGame();
  // The game area must be searched for again: the window changed, or (origin too) is gone.
  void ForgetGameArea(bool origin_too);
  // The question is over for the player: it was lost, answered, or a new one came. Whatever
  // answer point was decided for it must not be clicked; cleared by the call.
  bool TakeAnswerPointVoid() {
    const bool was = answer_point_void_;
    answer_point_void_ = false;
    return was;
  }

  // Whether the reveal button and its panel show in a capture, at the place the last read
  // found them.
  bool RevealButtonShows(const ImageBuffer& capture) const;
  // Whether the capture of a window shows the game: a locator anywhere in a window the page
  // fills, or on the page that a house icon in a likely place shows in a larger window.
  bool ShowsGame(const ImageBuffer& capture) const;

  // Lines of text in a rectangle of the capture, and the words of one line.
  int MeasureLines(const ImageBuffer& capture, const Rect& rect, std::vector<Rect>& lines) const;
  int MeasureWords(const ImageBuffer& capture, const Rect& line, std::vector<Rect>& words) const;

  KeptReading& Kept() { return kept_; }
  const KeptReading& Kept() const { return kept_; }
  QuestionFacts& Question() { return question_; }
  const QuestionFacts& Question() const { return question_; }
  Point Origin() const { return origin_; }
  // Whether the reads placed the game: {0, 0} stands for no origin, as no template's centre
  // lies on the capture's edge.
  bool OriginKnown() const { return origin_.x != 0 || origin_.y != 0; }
  const std::array<Rect, kTargetCount>& TargetRects() const { return target_rects_; }
  // The box the game marked green on the last question read, -1 when none.
  int LastMarkedBox() const { return last_marked_; }
  // Whether another window hid part of the question on the last read, so that nothing of it
  // was measured, learned or offered to click, for the status pane: "Game covered by <title>"
  // naming the window over the question by its title (the read's covers' titles, in their
  // order), "Game covered" for a window without one; empty when nothing was covered.
  std::string CoveredProblem(const std::vector<std::string>& cover_titles) const;
  // Grows each time a read of the game finds another screen than the read before it, so a
  // screen that comes back after another counts as new.
  uint64_t ScreenSerial() const { return screen_serial_; }

 private:
  bool LocatorSearch(const ImageBuffer& capture, const Rect& search);
  bool AnyLocatorIn(const ImageBuffer& capture, const Rect& area) const;
  // The window rectangle the page-sized searches cover: the whole window, or the one the
  // placed page would fill.
  Rect SearchFrame(int32_t w, int32_t h) const;
  // One read's sweep of a window the page does not fill, while the page is not placed.
  bool SweepForPage(const ImageBuffer& capture, int32_t w, int32_t h);
  void PlacePage(Point house_icon);
  void NotePageSeen(bool seen);
  void BuildTargetRects();
  Rect FromOrigin(const Rect& offset) const { return OffsetFrom(origin_, offset); }

  // The tests of the screen's buttons, which write the kept state.
  bool ButtonTest(const ImageBuffer& capture, int index, PicturePair pictures, Point& match) const;
  // Every button test of the screen's mode, the reveal button's too unless the question is
  // hidden, then the pictures of the buttons found.
  void RunStateTests(const ImageBuffer& capture, bool question_hidden);
  void RunIntermissionTests(const ImageBuffer& capture);
  void RunEndScreenTests(const ImageBuffer& capture);
  void TakeButtonPictures(const ImageBuffer& capture);

  // The question screen's step: marker, choices, reading, measuring, learning; the state tests
  // have looked for the reveal button.
  void QuestionStep(const ImageBuffer& capture, bool question_hidden);
  int MarkedBox(const ImageBuffer& capture) const;
  void ReadQuestion(const ImageBuffer& capture);
  void MeasureAnswers(const ImageBuffer& capture);
  void LearnQuestion(int marked);
  void LearnWhenDue(int marked);
  bool RelearnDue(int marked) const;
  // The first of the read's covers over the rectangle.
  std::optional<size_t> CoverOver(const Rect& r) const;
  std::optional<size_t> QuestionHiddenBy() const;
  void NoteScreen();

  QuestionStore& store_;
  const TemplateCache& pictures_;
  int playmodes_;
  KeptReading kept_;
  QuestionFacts question_;
  Point origin_;
  std::array<Rect, kTargetCount> target_rects_{};
  int last_marked_ = -1;
  bool answer_point_void_ = false;
  std::vector<Rect> covers_;  // of the read under way
  bool covered_ = false;
  size_t covered_by_ = 0;  // which of the covers, while covered_
  ScreenKey last_screen_;
  uint64_t screen_serial_ = 0;
};

}  // namespace vm

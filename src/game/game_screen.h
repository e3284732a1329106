#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/reading_state.h"
#include "image/geometry.h"
#include "platform/platform.h"

namespace vm {

// The program's eye on the game: finds the game area in the capture of the game window,
// reads which buttons the screen shows and measures, looks up and learns the question.
class GameScreen {
 public:
  GameScreen();
  virtual ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // Searches WindowCapture of a w x h game window for the game area.
  bool FindGameArea(int32_t w, int32_t h, bool adjusted_browser);
  void BuildTargetRects();
  void ResetScreenState();
  void RunStateTests();
  bool TestQuestionButton();
  void TakeButtonPictures();
  void TakeAnswerAreaPicture();

  // The question screen's step: marker, choices, reveal button, reading, measuring, learning.
  void QuestionStep();
  int MeasureLines(const Rect& rect, std::vector<Rect>& lines);
  int MeasureWords(const Rect& line, std::vector<Rect>& words);

  // Live reading: finds and follows the browser window, captures it and locates the game.
  bool FindGameWindow();
  bool LocateGame();
  // One read of the live game: the ScreenState of this read.
  std::string ReadScreen();
  bool IsGameForeground() const;
  bool ActivateGameWindow() const;

  // Clicks the targets in order while AutoPlay runs and the game is in front; always true.
  bool ClickTargets(const std::vector<int>& targets);
  // Why the last click was held back (another window over the point, or the game not in
  // front), for the status pane; empty once a click went through.
  const std::string& LastClickRefusal() const { return click_refusal_; }
  // Names the display scales that work while the game window's monitor has another; else
  // empty.
  const std::string& DisplayScaleProblem() const { return scale_problem_; }

  // The part of a read that follows a successful location: the state of this screen.
  std::string ReadLocatedScreen();
  // A whole read of whatever WindowCapture holds, as if it were the game window's capture.
  std::string ReadCapture(bool adjusted_browser);

  bool LoadLearnedQuestions(const std::string& path);
  bool LoadCoreQuestions(const std::string& path);
  // Writes learned lines that have not reached the learned file yet; true when none wait.
  bool SaveLearnedQuestions();
  int GetLearnedCount() const;
  // Why learned lines cannot reach the disk, for the status pane; empty when they can.
  std::string LearnedFileProblem() const;

  Point GetGameOrigin() const { return origin_; }
  const std::array<Rect, kTargetCount>& TargetRects() const { return target_rects_; }
  WindowHandle GameWindow() const { return game_window_; }
  void SetGameWindow(WindowHandle window) { game_window_ = window; }
  bool IsGameLocated() const { return game_window_ != 0 && origin_.x != 0 && origin_.y != 0; }
  bool HasGameWindow() const { return game_window_ != 0; }
  // The box the game marked green on the last question read, -1 when none.
  int LastMarkedBox() const { return last_marked_; }

 private:
  // Searches the first template in a target rectangle and, only when it fails, the second.
  bool ButtonTest(int index, PicturePair pictures, Point& match);
  bool LocatorSearch(const Rect& search);
  void RunEndScreenTests();
  void RunIntermissionTests();
  int MarkedBox();
  void ReadQuestion();
  void MeasureAnswers();
  void LearnQuestion(int marked);
  bool QuestionPanelReady();
  // The rectangle at this offset from the game's origin.
  Rect FromOrigin(const Rect& offset) const;
  void AdjustBrowser(const std::string& class_name);
  WindowHandle ChooseBrowser(const std::vector<WindowHandle>& browsers);
  // Whether any locator shows anywhere in a capture of the window; changes no reading state.
  bool ShowsGame(WindowHandle window);
  void ResizeToContent(WindowHandle content);
  bool ClickTarget(int target);
  // Looks at the game window again: whether the reveal button still shows there.
  bool RevealButtonStillShown();

  WindowHandle game_window_ = 0;
  Point origin_;
  std::array<Rect, kTargetCount> target_rects_{};
  bool state_started_ = false;
  int last_marked_ = -1;
  std::string click_refusal_;
  std::string scale_problem_;
};

}  // namespace vm

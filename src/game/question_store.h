#pragma once

#include <string>
#include <string_view>

#include "game/question_list.h"

namespace vm {

// What the program knows about questions: the learned list (read from and written back to
// the learned file) and the core list (read only), with the lookup and the learning.
class QuestionStore {
 public:
  // Learned lines are written after this many new ones, and at most this many are kept.
  static constexpr int kSaveEvery = 50;
  static constexpr int kLinesKept = 3000;

  // Both append the file's lines; a file that cannot be read changes nothing (false). The
  // learned file's path is kept for the saves that Learn makes, even when it does not exist.
  bool LoadLearnedQuestions(const std::string& path);
  bool LoadCoreQuestions(const std::string& path);

  // Writes the newest kLinesKept learned lines, CR LF after each, to a file beside path and
  // then puts it in place of path in one step, so a failed save leaves the old file whole.
  // Nothing is written for an empty list. Lines learned since the last save stay counted
  // until a save succeeds, so a failed one is retried by the next Learn and at exit.
  bool SaveLearnedQuestions(const std::string& path);

  // Appends a learned line (cut at a line feed so it reads back as one line) and saves to the
  // learned file once kSaveEvery lines are waiting.
  void Learn(std::string_view line);

  QuestionMatch Find(const QuestionList& list, std::string_view signature, int tolerance) const {
    return list.Find(signature, tolerance);
  }

  const QuestionList& Learned() const { return learned_; }
  const QuestionList& Core() const { return core_; }
  int GetLearnedCount() const { return static_cast<int>(learned_.Size()); }
  int LearnedSinceSave() const { return learned_since_save_; }
  const std::string& LearnedPath() const { return learned_path_; }

 private:
  QuestionList learned_;
  QuestionList core_;
  int learned_since_save_ = 0;
  std::string learned_path_;
};

// The program's one store.
extern QuestionStore Questions;

}  // namespace vm

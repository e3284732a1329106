#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/question_list.h"

namespace vm {

// What became of the learned file when it was last read.
enum class LearnedFileState {
  kNone,        // no learned file given
  kMissing,     // not there yet: the first save makes it
  kRead,        // read whole
  kUnreadable,  // there but could not be read: never replaced until it can be
};

// What the program knows about questions: the learned list (read from and written back to
// the learned file) and the core list (read only), with the lookup and the learning.
class QuestionStore {
 public:
  // Both append the file's lines; a file that cannot be read changes nothing (false). The
  // learned file's path is kept for the saves that Learn makes, even when it does not exist.
  bool LoadLearnedQuestions(const std::string& path);
  bool LoadCoreQuestions(const std::string& path);

  // Reads path again and writes its lines followed by every learned line it lacks, CR LF
  // after each, to a file beside it that then takes its place in one step. So another copy's
  // lines are kept (and join this list), a failed save leaves the old file whole, and a file
  // that cannot be read is never replaced. Nothing is written for an empty list. Lines
  // learned since the last save stay counted until a save succeeds.
  // Another copy's lock is waited for up to two seconds.
  bool SaveLearnedQuestions(const std::string& path);
  // Saves to the learned file when lines wait for it; true when none wait afterwards. Waits
  // for another copy's lock as SaveLearnedQuestions does: for the way out.
  bool SavePending();
  // The same without waiting for the lock, for the user-interface thread: a save that finds it
  // taken leaves the lines waiting, and LockWasTaken says so until a later try gets it.
  bool TrySavePending();
  bool LockWasTaken() const { return lock_taken_; }

  // Appends a learned line (cut at a line feed so it reads back as one line) and tries to save
  // it to the learned file at once, so a crash loses nothing learned before it. It never waits
  // for another copy's lock: the line then waits for TrySavePending or SavePending.
  void Learn(std::string_view line);

  QuestionMatch Find(const QuestionList& list, std::string_view signature, int tolerance) const {
    return list.Find(signature, tolerance);
  }

  const QuestionList& Learned() const { return learned_; }
  const QuestionList& Core() const { return core_; }
  int GetLearnedCount() const { return static_cast<int>(learned_.Size()); }
  int LearnedSinceSave() const { return learned_since_save_; }
  const std::string& LearnedPath() const { return learned_path_; }
  LearnedFileState LearnedState() const { return learned_state_; }
  // One line for the status pane while learned lines cannot reach the disk; empty when they
  // can.
  std::string LearnedFileProblem() const;

 private:
  bool Save(const std::string& path, uint32_t lock_wait_ms);
  bool MergeFileLines(const std::string& path, std::string& merged,
                      std::vector<std::string>& from_file);

  QuestionList learned_;
  QuestionList core_;
  int learned_since_save_ = 0;
  bool last_save_failed_ = false;
  bool lock_taken_ = false;
  std::string learned_path_;
  LearnedFileState learned_state_ = LearnedFileState::kNone;
};

}  // namespace vm

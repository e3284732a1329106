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

// How far a width of a stored line may lie from the measured one and still match.
inline constexpr int kLookupTolerance = 3;
// Two questions that share a signature answer each other's lines wrong; once their lines have
// changed the answer this often, no more lines are learned for that signature.
inline constexpr int kCorrectionsPerSignature = 4;

// What the program knows about questions: the learned list (read from and written to the
// learned file) and the core list (read only), with the lookup and the learning.
class QuestionStore {
 public:
  // Both append the file's lines; a file that cannot be read changes nothing (false). The
  // learned file's path is kept for the saves that Learn makes, even when it does not exist.
  // Every writer ends its lines with a line feed, so the learned file's last line without one
  // was cut short by a crash: it is not taken, and the next save cuts it off.
  bool LoadLearnedQuestions(const std::string& path);
  bool LoadCoreQuestions(const std::string& path);

  // Under the file's lock: takes in the lines another copy added to the file since this copy
  // last read it (they join this list), then appends, CR LF after each, the learned lines the
  // file lacks. The whole file is written only to cut off a line left unfinished by a crash,
  // and then beside it first, taking its place in one step, so a failed save leaves it whole.
  // A file that cannot be read is never written. Nothing is written for an empty list. Lines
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
  // for another copy's lock: the line then waits for TrySavePending or SavePending. A line the
  // list already answers with exactly (the last line of the same numbers) is not added again.
  void Learn(std::string_view line);
  // Adds a line taken from another questions file; it waits for the next save.
  void Import(std::string_view line);

  QuestionMatch Find(const QuestionList& list, std::string_view signature, int tolerance) const {
    return list.Find(signature, tolerance);
  }
  // The answer changes along the learned lines that match the signature.
  int Corrections(std::string_view signature) const {
    return learned_.Corrections(signature, kLookupTolerance);
  }

  const QuestionList& Learned() const { return learned_; }
  const QuestionList& Core() const { return core_; }
  int GetLearnedCount() const { return static_cast<int>(learned_.Size()); }
  int LearnedSinceSave() const { return static_cast<int>(pending_.size()); }
  const std::string& LearnedPath() const { return learned_path_; }
  LearnedFileState LearnedState() const { return learned_state_; }
  // One line for the status pane while learned lines cannot reach the disk; empty when they
  // can.
  std::string LearnedFileProblem() const;

 private:
  // What a save found in the file: the bytes after what this copy had read (all of them when
  // the file is new to it or was changed other than by appending), and an unfinished last line.
  struct FileNews {
    std::string text;
    bool whole = false;
    bool torn = false;
  };
  bool Save(const std::string& path, uint32_t lock_wait_ms);
  bool ReadNews(const std::string& path, FileNews& news) const;
  // Adds the news's lines to the list; the lines of the list the file lacks, as file text.
  std::string TakeIn(const FileNews& news);
  bool Mend(const std::string& path, const std::string& more);
  void NoteFileStart(const std::string& path, std::string_view whole_lines);
  void NoteAppended(std::string_view text);

  QuestionList learned_;
  QuestionList core_;
  std::vector<std::string> pending_;  // learned, not yet in the file
  bool last_save_failed_ = false;
  bool lock_taken_ = false;
  std::string learned_path_;
  LearnedFileState learned_state_ = LearnedFileState::kNone;
  // The file as this copy last saw it: its first known_size_ bytes are whole lines, all taken
  // in, ending with known_tail_; known_path_ is the file they belong to.
  std::string known_path_;
  uint64_t known_size_ = 0;
  std::string known_tail_;
};

}  // namespace vm

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/question_list.h"

namespace vm {

class QuestionStore;

// Whether a line has the exact form the program writes: lines:words:widths;rank, as many
// widths as words, the rank 0 to 3, and the ink of a tie after it or not.
bool IsQuestionLine(std::string_view line);

struct ImportCounts {
  int added = 0;      // questions the learned list did not know
  int known = 0;      // known with the same answer
  int conflicts = 0;  // known with another answer: the user's own line stays
};

// Takes another player's questions file into the learned list a few questions at a time, so
// that a front end can run it on its timer, show how far it got, and let the game go on.
// Each question of the file is its last line for that signature, as the lookup reads it.
class QuestionImport {
 public:
  // Reads and checks the file; false, with the sentence that says why, when it is not a
  // questions file. Nothing is taken in then.
  bool Open(const std::string& path, const std::string& learned_path, std::string& refusal);
  // Takes up to `count` more questions into the store and saves them; true while some remain.
  bool Step(QuestionStore& store, size_t count);

  size_t Done() const { return next_; }
  size_t Total() const { return questions_.size(); }
  const ImportCounts& Counts() const { return counts_; }
  // The file's lines that disagree with the user's, in the file's order.
  const std::vector<std::string>& Conflicts() const { return conflicts_; }

 private:
  QuestionList theirs_;
  std::vector<size_t> questions_;  // line indices in theirs_
  size_t next_ = 0;
  ImportCounts counts_;
  std::vector<std::string> conflicts_;
};

// Where an import lists its conflicts: beside the learned file.
std::string ConflictsPathFor(const std::string& learned_path);

// Writes the conflicts of a finished import beside the learned file (none: nothing written)
// and says what the import did, in one sentence or two. False when the list could not be
// written.
bool FinishImport(const QuestionImport& import, const std::string& learned_path,
                  std::string& summary);

}  // namespace vm

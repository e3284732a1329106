#pragma once

#include <cstddef>
#include <string>

#include "game/question_import.h"

namespace vm {

class QuestionStore;

inline constexpr char kImportMenuText[] = "Import questions...";
inline constexpr char kImportTitle[] = "Import questions";
// A chunk a tick keeps each tick to a few milliseconds, so the game is read on time meanwhile.
inline constexpr size_t kImportQuestionsPerTick = 2000;
inline constexpr unsigned kImportTickMs = 20;
inline constexpr int kImportBarRange = 100;

// One import of a questions file run by a front end's timer, a chunk each tick.
class ImportRun {
 public:
  // False, with the sentences to show, when the file is refused; nothing is added then.
  bool Start(QuestionStore& store, const std::string& path, std::string& message);
  // One tick's chunk; false once every question is in, with `message` saying what was done.
  bool Tick(std::string& message);

  bool Running() const { return store_ != nullptr; }
  // 0 to kImportBarRange.
  int Progress() const;
  std::string ProgressText() const;

 private:
  QuestionStore* store_ = nullptr;
  QuestionImport import_;
};

}  // namespace vm

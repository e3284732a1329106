#include "ui/import_run.h"

#include "game/question_store.h"

namespace vm {

bool ImportRun::Start(QuestionStore& store, const std::string& path, std::string& message) {
  store_ = nullptr;
  if (!import_.Open(path, store.LearnedPath(), message)) {
    message += " Nothing was added.";
    return false;
  }
  store_ = &store;
  return true;
}

bool ImportRun::Tick(std::string& message) {
  if (store_ == nullptr) return false;
  if (import_.Step(*store_, kImportQuestionsPerTick)) return true;
  FinishImport(import_, store_->LearnedPath(), message);
  store_ = nullptr;
  return false;
}

int ImportRun::Progress() const {
  if (import_.Total() == 0) return kImportBarRange;
  return static_cast<int>(import_.Done() * kImportBarRange / import_.Total());
}

std::string ImportRun::ProgressText() const {
  return "Importing questions: " + std::to_string(import_.Done()) + " of " +
         std::to_string(import_.Total());
}

}  // namespace vm

#include "game/question_store.h"

#include <unordered_set>
#include <vector>

#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "platform/whole_file.h"

namespace vm {

namespace {

// Long enough for another copy's save of a large file, for the saves that may wait (the way
// out); a lock not had is a save retried later.
constexpr uint32_t kLockWaitMs = 2000;

void AppendLine(std::string& text, std::string_view line) {
  text.append(line);
  text.append("\r\n");
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool QuestionStore::LoadLearnedQuestions(const std::string& path) {
  learned_path_ = path;
  std::string text;
  switch (ReadWholeFile(path, text)) {
    case FileRead::kRead:
      learned_state_ = LearnedFileState::kRead;
      learned_.AddText(text);
      return true;
    case FileRead::kMissing:
      learned_state_ = LearnedFileState::kMissing;
      return false;
    case FileRead::kFailed:
      learned_state_ = LearnedFileState::kUnreadable;
      return false;
  }
  return false;
}

bool QuestionStore::LoadCoreQuestions(const std::string& path) {
  std::string text;
  if (ReadWholeFile(path, text) != FileRead::kRead) return false;
  core_.AddText(text);
  return true;
}

// The file's lines come first and keep their order; ours follow, each distinct line once.
// Lines only the file had were learned by another copy; they join this list once saved.
bool QuestionStore::MergeFileLines(const std::string& path, std::string& merged,
                                   std::vector<std::string>& from_file) {
  std::string text;
  const FileRead read = ReadWholeFile(path, text);
  if (read == FileRead::kFailed) {
    learned_state_ = LearnedFileState::kUnreadable;
    return false;
  }
  const std::vector<std::string_view> on_disk = SplitFileLines(text);
  const std::vector<std::string>& ours = learned_.Lines();
  const std::unordered_set<std::string_view> known(ours.begin(), ours.end());
  std::unordered_set<std::string_view> written(on_disk.begin(), on_disk.end());
  merged.reserve(text.size() + 64);
  for (std::string_view line : on_disk) {
    AppendLine(merged, line);
    if (!known.contains(line)) from_file.emplace_back(line);
  }
  for (const std::string& line : ours) {
    if (written.insert(line).second) AppendLine(merged, line);
  }
  return true;
}

bool QuestionStore::SaveLearnedQuestions(const std::string& path) {
  return Save(path, kLockWaitMs);
}

bool QuestionStore::Save(const std::string& path, uint32_t lock_wait_ms) {
  if (learned_.Size() == 0) return true;
  last_save_failed_ = true;
  if (path.empty()) return false;
  FileLock lock(path + ".lock", lock_wait_ms);
  lock_taken_ = !lock.Held();
  std::string merged;
  std::vector<std::string> from_file;
  if (!lock.Held() || !MergeFileLines(path, merged, from_file)) return false;
  if (!ReplaceWholeFile(path, merged)) return false;
  for (const std::string& line : from_file) learned_.Add(line);
  learned_state_ = LearnedFileState::kRead;
  learned_since_save_ = 0;
  last_save_failed_ = false;
  return true;
}

bool QuestionStore::SavePending() {
  if (learned_since_save_ == 0) return true;
  return Save(learned_path_, kLockWaitMs);
}

bool QuestionStore::TrySavePending() {
  if (learned_since_save_ == 0) return true;
  return Save(learned_path_, 0);
}

void QuestionStore::Learn(std::string_view line) {
  learned_.Add(line.substr(0, line.find('\n')));
  ++learned_since_save_;
  if (!learned_path_.empty()) Save(learned_path_, 0);
}

std::string QuestionStore::LearnedFileProblem() const {
  const std::string name = FileNameOf(learned_path_);
  if (learned_state_ == LearnedFileState::kUnreadable) return name + " unreadable";
  if (last_save_failed_ && !learned_path_.empty()) return name + " not saved";
  return {};
}

}  // namespace vm

#include "game/question_store.h"

#include <algorithm>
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
// Enough of the end of the known part of the file to notice that it was rewritten rather than
// added to: a rewrite by another copy changes its line endings or its last lines.
constexpr size_t kKnownTailBytes = 256;

void AppendLine(std::string& text, std::string_view line) {
  text.append(line);
  text.append("\r\n");
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The part of a file's text made of whole lines: up to its last line feed.
std::string_view WholeLines(std::string_view text) {
  const size_t last = text.rfind('\n');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

bool QuestionStore::LoadLearnedQuestions(const std::string& path) {
  learned_path_ = path;
  std::string text;
  switch (ReadWholeFile(path, text)) {
    case FileRead::kRead:
      learned_state_ = LearnedFileState::kRead;
      text.resize(WholeLines(text).size());
      NoteFileStart(path, text);
      learned_.TakeText(std::move(text));
      return true;
    case FileRead::kMissing:
      learned_state_ = LearnedFileState::kMissing;
      NoteFileStart(path, {});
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
  core_.TakeText(std::move(text));
  return true;
}

void QuestionStore::NoteFileStart(const std::string& path, std::string_view whole_lines) {
  known_path_ = path;
  known_size_ = whole_lines.size();
  const size_t keep = std::min(whole_lines.size(), kKnownTailBytes);
  known_tail_.assign(whole_lines.substr(whole_lines.size() - keep));
}

void QuestionStore::NoteAppended(std::string_view text) {
  known_size_ += text.size();
  known_tail_.append(text);
  if (known_tail_.size() > kKnownTailBytes) {
    known_tail_.erase(0, known_tail_.size() - kKnownTailBytes);
  }
}

// Reads from just before the end of the known part: when those bytes are still the ones this
// copy saw, only what follows is news. Otherwise the file is new to it, or was rewritten, and
// all of it is read.
bool QuestionStore::ReadNews(const std::string& path, FileNews& news) const {
  std::string text;
  FileRead read = FileRead::kMissing;
  news.whole = path != known_path_ || known_size_ == 0;
  if (!news.whole) {
    read = ReadFileFrom(path, known_size_ - known_tail_.size(), text);
    news.whole = read != FileRead::kRead || text.compare(0, known_tail_.size(), known_tail_) != 0;
    if (!news.whole) text.erase(0, known_tail_.size());
  }
  if (news.whole) read = ReadWholeFile(path, text);
  if (read == FileRead::kFailed) return false;
  const size_t whole_lines = WholeLines(text).size();
  news.torn = whole_lines < text.size();
  text.resize(whole_lines);
  news.text = std::move(text);
  return true;
}

// Lines another copy appended join this list in file order. After a rewrite, the file's lines
// this list lacks join it, and every line of the list the file lacks is written again.
std::string QuestionStore::TakeIn(const FileNews& news) {
  const std::vector<std::string_view> lines = SplitFileLines(news.text);
  // Copies, as the list's own buffer moves when lines join it.
  const std::vector<std::string> ours = news.whole ? learned_.Lines() : pending_;
  const std::unordered_set<std::string_view> known(ours.begin(), ours.end());
  for (std::string_view line : lines) {
    if (!news.whole || !known.contains(line)) learned_.Add(line);
  }
  const std::unordered_set<std::string_view> in_file(lines.begin(), lines.end());
  std::unordered_set<std::string_view> written;
  std::string more;
  for (const std::string& line : ours) {
    if (!in_file.contains(line) && written.insert(line).second) AppendLine(more, line);
  }
  return more;
}

// The file up to its last whole line, then the lines it lacks, put in its place in one step.
bool QuestionStore::Mend(const std::string& path, const std::string& more) {
  std::string text;
  if (ReadWholeFile(path, text) != FileRead::kRead) return false;
  text.resize(WholeLines(text).size());
  text += more;
  if (!ReplaceWholeFile(path, text)) return false;
  NoteFileStart(path, text);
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
  if (!lock.Held()) return false;
  FileNews news;
  if (!ReadNews(path, news)) {
    learned_state_ = LearnedFileState::kUnreadable;
    return false;
  }
  const std::string more = TakeIn(news);
  // What was taken in is known from now on, whether or not the write below succeeds.
  if (news.whole) {
    NoteFileStart(path, news.text);
  } else {
    NoteAppended(news.text);
  }
  if (news.torn) {
    if (!Mend(path, more)) return false;
  } else if (!more.empty()) {
    if (!AppendToFile(path, more)) return false;
    NoteAppended(more);
  }
  pending_.clear();
  learned_state_ = LearnedFileState::kRead;
  last_save_failed_ = false;
  return true;
}

bool QuestionStore::SavePending() {
  if (pending_.empty()) return true;
  return Save(learned_path_, kLockWaitMs);
}

bool QuestionStore::TrySavePending() {
  if (pending_.empty()) return true;
  return Save(learned_path_, 0);
}

void QuestionStore::Learn(std::string_view line) {
  line = line.substr(0, line.find('\n'));
  if (learned_.Holds(line)) return;
  learned_.Add(line);
  pending_.emplace_back(line);
  if (!learned_path_.empty()) Save(learned_path_, 0);
}

void QuestionStore::Import(std::string_view line) {
  line = line.substr(0, line.find('\n'));
  learned_.Add(line);
  pending_.emplace_back(line);
}

std::string QuestionStore::LearnedFileProblem() const {
  const std::string name = FileNameOf(learned_path_);
  if (learned_state_ == LearnedFileState::kUnreadable) return name + " unreadable";
  if (last_save_failed_ && !learned_path_.empty()) return name + " not saved";
  return {};
}

}  // namespace vm

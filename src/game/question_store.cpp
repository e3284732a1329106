#include "game/question_store.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/file_replace.h"

namespace vm {

QuestionStore Questions;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Binary reads: carriage returns are dealt with per line, the same on every build.
bool ReadWholeFile(const std::string& path, std::string& text) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  char chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
  return true;
}

bool LoadInto(QuestionList& list, const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return false;
  list.AddText(text);
  return true;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, size_t first) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = true;
  for (size_t i = first; ok && i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ok = std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
         std::fwrite("\r\n", 1, 2, file) == 2;
  }
  ok = std::fflush(file) == 0 && ok && std::ferror(file) == 0;
  // A close that fails may have lost buffered data.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace

bool QuestionStore::LoadLearnedQuestions(const std::string& path) {
  learned_path_ = path;
  return LoadInto(learned_, path);
}

bool QuestionStore::LoadCoreQuestions(const std::string& path) {
  return LoadInto(core_, path);
}

bool QuestionStore::SaveLearnedQuestions(const std::string& path) {
  const std::vector<std::string>& lines = learned_.Lines();
  if (lines.empty()) return true;
  if (path.empty()) return false;
  const size_t first = lines.size() > kLinesKept ? lines.size() - kLinesKept : 0;
  const std::string temporary = path + ".tmp";
  if (!WriteLines(temporary, lines, first)) return false;
  if (!ReplaceFileAtomically(temporary, path)) {
    std::remove(temporary.c_str());
    return false;
  }
  learned_since_save_ = 0;
  return true;
}

void QuestionStore::Learn(std::string_view line) {
  learned_.Add(line.substr(0, line.find('\n')));
  ++learned_since_save_;
  if (learned_since_save_ >= kSaveEvery && !learned_path_.empty()) {
    SaveLearnedQuestions(learned_path_);
  }
}

}  // namespace vm

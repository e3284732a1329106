#include "game/question_import.h"

#include <filesystem>
#include <system_error>

#include "game/question_line.h"
#include "game/question_store.h"
#include "platform/file_replace.h"
#include "platform/whole_file.h"

namespace vm {
namespace {

constexpr char kConflictsSuffix[] = "-conflicts.txt";

bool IsDecimal(char c) {
  return c >= '0' && c <= '9';
}

// Digits from `at` on, at least one; `at` moves past them.
bool Digits(std::string_view text, size_t& at, long long* value = nullptr) {
  const size_t start = at;
  long long v = 0;
  while (at < text.size() && IsDecimal(text[at])) {
    if (v < (1LL << 40)) v = v * 10 + (text[at] - '0');
    ++at;
  }
  if (value) *value = v;
  return at > start;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

bool IsQuestionLine(std::string_view line) {
  size_t at = 0;
  long long count = 0, words = 0;
  for (long long i = 0;; ++i) {
    long long value = 0;
    if (!Digits(line, at, &value)) return false;
    if (i == 1) words = value;
    ++count;
    if (at < line.size() && line[at] == ':') {
      ++at;
      continue;
    }
    break;
  }
  if (count < 2 || count != words + 2) return false;
  if (at + 1 >= line.size() || line[at] != ';' || line[at + 1] < '0' || line[at + 1] > '3')
    return false;
  at += 2;
  if (at < line.size() && line[at] == kInkWidthMark) {
    ++at;
    if (!Digits(line, at)) return false;
    if (at < line.size() && line[at] == kInkMomentMark) {
      ++at;
      if (!Digits(line, at)) return false;
    }
  }
  return at == line.size();
}

bool QuestionImport::Open(const std::string& path, const std::string& learned_path,
                          std::string& refusal) {
  *this = QuestionImport();
  if (SameFile(path, learned_path)) {
    refusal = NameOf(path) + " is the file the program learns into; it already knows its lines.";
    return false;
  }
  std::string text;
  if (ReadWholeFile(path, text) != FileRead::kRead) {
    refusal = NameOf(path) + " could not be read.";
    return false;
  }
  // A last line without its line feed after whole ones was cut short: it is left out.
  const std::vector<std::string_view> lines = SplitFileLines(text);
  const bool cut = !text.empty() && text.back() != '\n';
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || IsQuestionLine(lines[i])) continue;
    if (cut && i > 0 && i + 1 == lines.size()) break;
    refusal = NameOf(path) + " is not a questions file: line " + std::to_string(i + 1) +
              " is not of the form lines:words:widths;answer.";
    return false;
  }
  for (std::string_view line : lines) {
    if (IsQuestionLine(line)) theirs_.Add(line);
  }
  if (theirs_.Size() == 0) {
    refusal = NameOf(path) + " holds no questions.";
    return false;
  }
  // A line that a later line of the same file answers for is not that file's answer.
  for (size_t i = 0; i < theirs_.Size(); ++i) {
    const std::string_view line = theirs_.Line(i);
    const std::string_view signature = line.substr(0, line.find(';'));
    if (theirs_.Find(signature, kLookupTolerance).entry == static_cast<int>(i)) {
      questions_.push_back(i);
    }
  }
  return true;
}

bool QuestionImport::Step(QuestionStore& store, size_t count) {
  for (; next_ < questions_.size() && count > 0; ++next_, --count) {
    const std::string_view line = theirs_.Line(questions_[next_]);
    const std::string_view signature = line.substr(0, line.find(';'));
    QuestionMatch ours = store.Find(store.Learned(), signature, kLookupTolerance);
    if (ours.entry < 0) ours = store.Find(store.Core(), signature, kLookupTolerance);
    if (ours.entry < 0) {
      store.Import(line);
      ++counts_.added;
    } else if (ours.rank == ParseRank(line)) {
      ++counts_.known;
    } else {
      conflicts_.emplace_back(line);
      ++counts_.conflicts;
    }
  }
  store.TrySavePending();
  return next_ < questions_.size();
}

std::string ConflictsPathFor(const std::string& learned_path) {
  std::filesystem::path path(learned_path);
  const std::string stem = path.stem().string();
  return path.replace_filename(stem + kConflictsSuffix).string();
}

bool FinishImport(const QuestionImport& import, const std::string& learned_path,
                  std::string& summary) {
  const ImportCounts& c = import.Counts();
  summary = Plural(c.added, "new question", "new questions") + ", " + std::to_string(c.known) +
            " already known, " + std::to_string(c.conflicts) + " in conflict.";
  if (c.conflicts == 0) return true;
  std::string text;
  for (const std::string& line : import.Conflicts()) text += line + "\r\n";
  const std::string path = ConflictsPathFor(learned_path);
  if (!ReplaceWholeFile(path, text)) {
    summary += " The conflicts could not be listed in " + path + ".";
    return false;
  }
  summary += " Your own answers were kept; the other file's are listed in " + path + ".";
  return true;
}

}  // namespace vm

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/question_line.h"

namespace vm {

// A lookup result: the matching line's index in its list and the answer rank stored with it,
// or (-1, -1) when no line matches; and the right answer's ink when it was learned among boxes
// whose counts tie.
struct QuestionMatch {
  QuestionMatch() = default;
  QuestionMatch(int entry_index, int answer_rank, AnswerInk answer_ink = {})
      : entry(entry_index), rank(answer_rank), ink(answer_ink) {}
  int entry = -1;
  int rank = -1;
  AnswerInk ink;
  bool operator==(const QuestionMatch&) const = default;
};

// The lines of a question file's contents: split at line feeds, one trailing carriage return
// dropped (files are written with CR LF), empty lines kept, a last line without line feed kept.
std::vector<std::string_view> SplitFileLines(std::string_view text);
// The same, handing each line to visit in turn.
template <typename Visit>
void ForEachFileLine(std::string_view text, Visit visit) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line);
    pos = next;
  }
}

// One list of stored lines, kept exactly as read or learned. Each line is parsed once when it
// is added and filed under its count and first two numbers, so a lookup compares only lines
// that can match instead of re-reading the whole list.
class QuestionList {
 public:
  // Text from a NUL on is dropped, as the C string functions saw it.
  void Add(std::string_view line);
  // Appends the lines of a file's contents (SplitFileLines).
  void AddText(std::string_view text);
  // The same, keeping the text itself as the list's buffer when the list is empty.
  void TakeText(std::string&& text);

  size_t Size() const { return spans_.size(); }
  std::string_view Line(size_t index) const {
    const Span& span = spans_[index];
    return std::string_view(text_).substr(span.start, span.length);
  }
  std::string_view LastLine() const { return Line(Size() - 1); }
  // A copy of every line, for tools and tests.
  std::vector<std::string> Lines() const;

  // The last line, in list order, with as many numbers as the signature (at least one), the
  // first two equal to the signature's and every later one within tolerance, whose rank is
  // 0..3. A line with another rank stays in the list but never matches, so the question
  // falls back to a guess and is learned again instead of clicking a box that does not exist.
  // When that line has no ink, an earlier matching line with the same rank lends its own: a
  // copy of the program that writes none may have saved after one that does.
  QuestionMatch Find(std::string_view signature, int tolerance) const;

  // Whether the newest line that could match what this line matches is this very line, so
  // adding it again would change no lookup.
  bool Holds(std::string_view line) const;

  // How often the answer changed along the lines that match the signature, in list order:
  // each change is one question correcting another's line, or an old fault mended.
  int Corrections(std::string_view signature, int tolerance) const;

 private:
  struct Key {
    size_t count;
    int first;
    int second;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  // A usable line: where its numbers start in numbers_, and its answer.
  struct Record {
    size_t numbers;
    uint32_t line;
    int rank;
    AnswerInk ink;
  };

  static Key KeyOf(const std::vector<int>& numbers);
  void Index(size_t start, size_t length);
  void ReserveFor(std::string_view text);
  bool TailWithin(const Record& record, const std::vector<int>& query, int tolerance) const;

  // Every line lives in one buffer: a large file costs one allocation, not one per line.
  struct Span {
    size_t start;
    uint32_t length;
  };
  std::string text_;
  std::vector<Span> spans_;
  std::vector<Record> records_;
  std::vector<int> numbers_;
  // Record indices of one key, in list order; whether any of them has ink to lend.
  struct Bucket {
    std::vector<uint32_t> records;
    bool inked = false;
  };
  std::unordered_map<Key, Bucket, KeyHash> index_;
};

}  // namespace vm

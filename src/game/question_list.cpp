#include "game/question_list.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "game/question_line.h"

namespace vm {

size_t QuestionList::KeyHash::operator()(const Key& key) const {
  size_t h = std::hash<size_t>()(key.count);
  h = h * 1000003u ^ std::hash<int>()(key.first);
  h = h * 1000003u ^ std::hash<int>()(key.second);
  return h;
}

QuestionList::Key QuestionList::KeyOf(const std::vector<int>& numbers) {
  return Key{numbers.size(), numbers[0], numbers.size() > 1 ? numbers[1] : 0};
}

void QuestionList::Add(std::string_view line) {
  line = line.substr(0, line.find('\0'));
  // A line of this very list would move with the buffer as it grows.
  if (line.data() >= text_.data() && line.data() < text_.data() + text_.size()) {
    Add(std::string(line));
    return;
  }
  const size_t start = text_.size();
  text_.append(line);
  Index(start, line.size());
}

void QuestionList::Index(size_t start, size_t length) {
  const auto index = static_cast<uint32_t>(spans_.size());
  spans_.push_back(Span{start, static_cast<uint32_t>(length)});
  const std::string_view line(text_.data() + start, length);
  int rank = -1;
  AnswerInk ink;
  const size_t first = numbers_.size();
  ParseLine(line, numbers_, rank, ink);
  const size_t count = numbers_.size() - first;
  if (count == 0 || !IsUsableRank(rank)) {
    numbers_.resize(first);
    return;
  }
  Bucket& bucket = index_[Key{count, numbers_[first], count > 1 ? numbers_[first + 1] : 0}];
  bucket.records.push_back(static_cast<uint32_t>(records_.size()));
  bucket.inked = bucket.inked || ink.Known();
  records_.push_back(Record{first, index, rank, ink});
}

// Room for the lines of a file's text at once, so that a large file fills each vector without
// moving it: a number takes two characters at least (a digit and a separator).
void QuestionList::ReserveFor(std::string_view text) {
  size_t lines = 1;
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    ++lines;
  }
  spans_.reserve(spans_.size() + lines);
  records_.reserve(records_.size() + lines);
  numbers_.reserve(numbers_.size() + text.size() / 2);
}

std::vector<std::string_view> SplitFileLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachFileLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

void QuestionList::AddText(std::string_view text) {
  ReserveFor(text);
  text_.reserve(text_.size() + text.size());
  ForEachFileLine(text, [this](std::string_view line) { Add(line); });
}

void QuestionList::TakeText(std::string&& text) {
  if (!text_.empty()) {
    AddText(text);
    return;
  }
  text_ = std::move(text);
  ReserveFor(text_);
  const std::string_view all(text_);
  ForEachFileLine(all, [this, all](std::string_view line) {
    line = line.substr(0, line.find('\0'));
    Index(static_cast<size_t>(line.data() - all.data()), line.size());
  });
}

std::vector<std::string> QuestionList::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Size());
  for (size_t i = 0; i < Size(); ++i) lines.emplace_back(Line(i));
  return lines;
}

bool QuestionList::TailWithin(const Record& record, const std::vector<int>& query,
                              int tolerance) const {
  const int* stored = numbers_.data() + record.numbers;
  for (size_t i = 2; i < query.size(); ++i) {
    const int64_t diff = int64_t{stored[i]} - query[i];
    if (std::llabs(diff) > tolerance) return false;
  }
  return true;
}

QuestionMatch QuestionList::Find(std::string_view signature, int tolerance) const {
  std::vector<int> query;
  ParseSignature(signature, query);
  if (query.empty()) return {};
  const auto bucket = index_.find(KeyOf(query));
  if (bucket == index_.end()) return {};
  // Walking backwards, the first hit is the line a forward walk would have kept last.
  const std::vector<uint32_t>& records = bucket->second.records;
  QuestionMatch match;
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    const Record& record = records_[*it];
    if (match.entry != -1 && record.rank != match.rank) continue;
    if (!TailWithin(record, query, tolerance)) continue;
    if (match.entry == -1) match = {static_cast<int>(record.line), record.rank, record.ink};
    if (!match.ink.Known()) match.ink = record.ink;
    if (match.ink.Known() || !bucket->second.inked) break;
  }
  return match;
}

bool QuestionList::Holds(std::string_view line) const {
  line = line.substr(0, line.find('\0'));
  std::vector<int> numbers;
  ParseSignature(line, numbers);
  if (numbers.empty()) return false;
  const auto bucket = index_.find(KeyOf(numbers));
  if (bucket == index_.end()) return false;
  return Line(records_[bucket->second.records.back()].line) == line;
}

int QuestionList::Corrections(std::string_view signature, int tolerance) const {
  std::vector<int> query;
  ParseSignature(signature, query);
  if (query.empty()) return 0;
  const auto bucket = index_.find(KeyOf(query));
  if (bucket == index_.end()) return 0;
  int changes = 0;
  const Record* previous = nullptr;
  for (const uint32_t at : bucket->second.records) {
    const Record& record = records_[at];
    if (!TailWithin(record, query, tolerance)) continue;
    if (previous && (previous->rank != record.rank || !(previous->ink == record.ink))) ++changes;
    previous = &record;
  }
  return changes;
}

}  // namespace vm

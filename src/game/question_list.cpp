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
  const auto index = static_cast<uint32_t>(spans_.size());
  spans_.push_back(Span{text_.size(), static_cast<uint32_t>(line.size())});
  text_.append(line);

  ParseSignature(line, scratch_);
  const int rank = ParseRank(line);
  if (scratch_.empty() || !IsUsableRank(rank)) return;
  const size_t tail = tails_.size();
  if (scratch_.size() > 2) tails_.insert(tails_.end(), scratch_.begin() + 2, scratch_.end());
  const AnswerInk ink = ParseAnswerInk(line);
  Bucket& bucket = index_[KeyOf(scratch_)];
  bucket.records.push_back(static_cast<uint32_t>(records_.size()));
  bucket.inked = bucket.inked || ink.Known();
  records_.push_back(Record{tail, index, rank, ink});
}

std::vector<std::string_view> SplitFileLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = next;
  }
  return lines;
}

void QuestionList::AddText(std::string_view text) {
  text_.reserve(text_.size() + text.size());
  spans_.reserve(spans_.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  for (std::string_view line : SplitFileLines(text)) Add(line);
}

std::vector<std::string> QuestionList::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Size());
  for (size_t i = 0; i < Size(); ++i) lines.emplace_back(Line(i));
  return lines;
}

bool QuestionList::TailWithin(const Record& record, const std::vector<int>& query,
                              int tolerance) const {
  const int* stored = tails_.data() + record.tail;
  for (size_t i = 2; i < query.size(); ++i) {
    const int64_t diff = int64_t{stored[i - 2]} - query[i];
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

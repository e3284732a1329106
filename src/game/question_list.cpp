#include "game/question_list.h"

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
  const auto index = static_cast<uint32_t>(lines_.size());
  lines_.emplace_back(line);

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
  for (std::string_view line : SplitFileLines(text)) Add(line);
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

}  // namespace vm

#include "practice/bank/question_bank.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "practice/render/palette.h"

namespace vm::practice {
namespace {

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool TakeTag(std::string_view& line, std::string_view tag) {
  if (line.substr(0, tag.size()) != tag) return false;
  line = Trim(line.substr(tag.size()));
  return true;
}

std::string CategoryList() {
  std::string list;
  for (const char* name : kCategoryNames) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Collects one block at a time; a block with a fault is reported once and skipped whole.
class BankParser {
 public:
  void Line(int32_t number, std::string_view raw) {
    std::string_view line = Trim(raw);
    if (line.empty()) {
      EndBlock();
      return;
    }
    if (line.front() == '#') return;
    if (!in_block_) StartBlock(number);
    if (TakeTag(line, "C:")) {
      Category(number, line);
    } else if (TakeTag(line, "Q:")) {
      Question(number, line);
    } else if (TakeTag(line, "*A:")) {
      Answer(number, line, true);
    } else if (TakeTag(line, "A:")) {
      Answer(number, line, false);
    } else {
      Fail(number,
           "unrecognised line; expected \"Q:\", \"A:\", \"*A:\", \"C:\", a '#' comment or a "
           "blank line");
    }
  }

  BankParse Finish() {
    EndBlock();
    if (result_.errors.empty() && result_.questions.empty()) {
      result_.errors.push_back({0, "the bank holds no questions"});
    }
    if (!result_.errors.empty()) result_.questions.clear();
    return std::move(result_);
  }

 private:
  void StartBlock(int32_t number) {
    in_block_ = true;
    broken_ = false;
    block_line_ = number;
    question_ = BankQuestion{};
    answers_ = 0;
    right_line_ = 0;
    category_line_ = 0;
  }

  void Fail(int32_t number, std::string message) {
    if (broken_) return;
    broken_ = true;
    result_.errors.push_back({number, std::move(message)});
  }

  void Category(int32_t number, std::string_view name) {
    if (question_.line != 0) {
      Fail(number, "\"C:\" must come before the block's \"Q:\" line");
    } else if (category_line_ != 0) {
      Fail(number, "a second category in one block (the first is at line " +
                       std::to_string(category_line_) + ")");
    } else if ((question_.category = CategoryIndex(name)) < 0) {
      Fail(number, "unknown category \"" + std::string(name) + "\"; use one of " + CategoryList());
    }
    category_line_ = number;
  }

  void Question(int32_t number, std::string_view text) {
    if (question_.line != 0) {
      Fail(number, "a second \"Q:\" in one block (the question at line " +
                       std::to_string(question_.line) + " needs a blank line after its answers)");
    } else if (answers_ > 0) {
      Fail(number, "the \"Q:\" line must come before its answers");
    } else if (text.empty()) {
      Fail(number, "the question has no text");
    }
    question_.line = number;
    question_.text = text;
  }

  void Answer(int32_t number, std::string_view text, bool right) {
    if (question_.line == 0) {
      Fail(number, "an answer before the block's \"Q:\" line");
    } else if (answers_ == 4) {
      Fail(number, "a fifth answer; a question has exactly four");
    } else if (text.empty()) {
      Fail(number, "the answer has no text");
    } else if (right && right_line_ != 0) {
      Fail(number, "a second right answer (the first is at line " + std::to_string(right_line_) +
                       "); mark exactly one with \"*A:\"");
    }
    if (broken_) return;
    if (right) {
      right_line_ = number;
      question_.right = answers_;
    }
    question_.answers[static_cast<size_t>(answers_++)] = text;
  }

  void EndBlock() {
    if (!in_block_) return;
    in_block_ = false;
    if (broken_) return;
    const int32_t at = question_.line != 0 ? question_.line : block_line_;
    if (question_.line == 0) {
      Fail(at, "a category without a \"Q:\" line");
    } else if (answers_ < 4) {
      Fail(at, "the question has " + std::to_string(answers_) +
                   (answers_ == 1 ? " answer" : " answers") + "; it needs four");
    } else if (right_line_ == 0) {
      Fail(at, "the question has no right answer; mark one with \"*A:\"");
    } else if (!SameAnswers(at) && !Repeated(at)) {
      seen_[question_.text] = at;
      result_.questions.push_back(std::move(question_));
    }
  }

  bool SameAnswers(int32_t at) {
    for (size_t i = 0; i < 4; ++i) {
      for (size_t j = i + 1; j < 4; ++j) {
        if (question_.answers[i] != question_.answers[j]) continue;
        Fail(at, "answers " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                     " are the same");
        return true;
      }
    }
    return false;
  }

  bool Repeated(int32_t at) {
    const auto it = seen_.find(question_.text);
    if (it == seen_.end()) return false;
    Fail(at, "the same question as at line " + std::to_string(it->second));
    return true;
  }

  BankParse result_;
  std::map<std::string, int32_t> seen_;
  bool in_block_ = false;
  bool broken_ = false;
  int32_t block_line_ = 0;
  BankQuestion question_;
  int32_t answers_ = 0;
  int32_t right_line_ = 0;
  int32_t category_line_ = 0;
};

}  // namespace

std::string BankError::Describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

std::string BankParse::Describe(std::string_view source) const {
  std::string out;
  for (const BankError& e : errors) {
    if (!source.empty()) out += std::string(source) + ": ";
    out += e.Describe() + "\n";
  }
  return out;
}

BankParse ParseBank(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  BankParser parser;
  int32_t number = 0;
  while (!text.empty() || number == 0) {
    const size_t end = text.find('\n');
    parser.Line(++number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parser.Finish();
}

BankParse LoadBankFile(const std::string& path) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  std::string content;
  if (in.is_open()) {
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!in.is_open() || in.bad()) {
    BankParse failed;
    failed.errors.push_back({0, "cannot read the bank file"});
    return failed;
  }
  return ParseBank(content);
}

int32_t CategoryIndex(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (int32_t i = 0; i < 6; ++i) {
    const std::string_view known = kCategoryNames[i];
    if (known.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < known.size() && same; ++k) same = lower(known[k]) == lower(name[k]);
    if (same) return i;
  }
  return -1;
}

}  // namespace vm::practice

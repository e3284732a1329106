#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm::practice {

// One question of the practice board: its text, four answers and which of them is right.
struct BankQuestion {
  std::string text;
  std::array<std::string, 4> answers;
  int32_t right = 0;      // index into answers
  int32_t category = -1;  // 0..5 in wheel order; -1 when the bank gives none
  int32_t line = 0;       // line of its "Q:" in the bank text
};

// A fault of the bank text at a line (1-based).
struct BankError {
  int32_t line = 0;
  std::string message;
  std::string Describe() const;  // "line 12: ..."
};

struct BankParse {
  std::vector<BankQuestion> questions;  // empty whenever errors is not
  std::vector<BankError> errors;
  bool Ok() const { return errors.empty(); }
  // Every error on its own line, prefixed with the source name when one is given.
  std::string Describe(std::string_view source = {}) const;
};

// The bank text format: blocks separated by blank lines, each an optional "C: category", one
// "Q: text" and four answers "A: text", the right one written "*A: text"; lines starting with
// '#' are comments. A bank with any fault is rejected whole.
BankParse ParseBank(std::string_view text);

// Reads and parses a bank file; a file that cannot be read is an error at line 0.
BankParse LoadBankFile(const std::string& path);

// The bank built into the program (practice/bank/default_bank.txt).
std::string_view DefaultBankText();

// The wheel's category names, as the board shows them, matched without regard to case.
int32_t CategoryIndex(std::string_view name);

}  // namespace vm::practice

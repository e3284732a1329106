#pragma once

#include <optional>
#include <string>

#include "game/screen_reader.h"

namespace vm {

// What one read of one picture found, for printing.
struct ReadReport {
  std::string file;
  bool located = false;
  int mode = 0;
  Point origin;
  std::string state;
  std::optional<Point> home_icon;
  bool question = false;  // the question screen was read
  std::string signature;
  QuestionMatch lookup;
  bool choices_visible = false;
  int marked = -1;
  std::optional<std::vector<int>> counts;
  std::vector<AnswerInk> inks;  // with the counts: what tells boxes of equal count apart
  std::optional<std::string> learned;
};

// Collects the report from the reader's state right after a read.
ReadReport ReportOfRead(const std::string& file, const ScreenReader& reader,
                        const ScreenState& state, std::optional<std::string> learned);

std::string ReportJson(const ReadReport& report);
std::string ReportText(const ReadReport& report);

}  // namespace vm

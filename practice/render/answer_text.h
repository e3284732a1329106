#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/geometry.h"
#include "practice/render/text.h"

namespace vm::practice {

inline constexpr int32_t kAnswerTextSize = 17;
inline constexpr int32_t kSmallestAnswerTextSize = 12;

struct AnswerTextLine {
  std::string text;
  int32_t baseline = 0;
};

// Where an answer's text goes in its box: in the bold face at one size, one or two lines centred on
// centre_x, cut at clip. The renderer draws it; the web host lays out HTML text the same way.
struct AnswerTextPlan {
  int32_t size = kAnswerTextSize;
  int32_t centre_x = 0;
  Rect clip;  // left, top, right, bottom as the renderer clips (right and bottom exclusive)
  std::vector<AnswerTextLine> lines;
};

// One line right of the letter badge when it fits; else the font shrinks, then the text breaks
// at the last space that lets the first line fit.
AnswerTextPlan PlanAnswerText(const Rect& box, const std::string& text, Face face = Face::kBold);

}  // namespace vm::practice

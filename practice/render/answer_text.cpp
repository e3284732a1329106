#include "practice/render/answer_text.h"

#include "practice/render/text.h"

namespace vm::practice {

AnswerTextPlan PlanAnswerText(const Rect& box, const std::string& text, Face face) {
  const int32_t left = box.left + 46, right = box.right - 12;
  const int32_t room = right - left + 1;
  const int32_t cy = (box.top + box.bottom) / 2;
  AnswerTextPlan plan;
  plan.centre_x = (left + right) / 2;
  plan.clip = {left, box.top + 4, right, box.bottom - 4};
  for (int32_t size = kAnswerTextSize; size >= kSmallestAnswerTextSize; --size) {
    if (TextWidth(face, size, text) <= room) {
      plan.size = size;
      plan.lines = {{text, cy + 6}};
      return plan;
    }
    size_t cut = std::string::npos;
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
      if (TextWidth(face, size, text.substr(0, i)) > room) break;
      cut = i;
    }
    if (cut == std::string::npos) continue;
    const std::string second = text.substr(cut + 1);
    if (TextWidth(face, size, second) > room && size > kSmallestAnswerTextSize) continue;
    plan.size = size;
    plan.lines = {{text.substr(0, cut), cy - 4}, {second, cy + 16}};
    return plan;
  }
  plan.size = kSmallestAnswerTextSize;
  plan.lines = {{text, cy + 6}};
  return plan;
}

}  // namespace vm::practice

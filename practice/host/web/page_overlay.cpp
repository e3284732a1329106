#include "practice/host/web/page_overlay.h"

#include <cmath>
#include <string_view>

#include "practice/render/answer_text.h"
#include "practice/render/page_layout.h"
#include "practice/render/question_text.h"
#include "practice/render/text.h"

namespace vm::practice::web {
namespace {

constexpr uint32_t kQuestionInkRgb = 0x202020;
constexpr uint32_t kAnswerTextRgb = 0x282828;

// Our renderer sizes text by its whole height, ascender to descender (stb_truetype's pixel
// height); CSS sizes it by the em. The same size in CSS pixels of the em:
double EmOf(const EmMetrics& m, int32_t size) {
  return size / (m.ascent + m.descent);
}

int32_t LinePitch(int32_t size) {
  return size * 4 / 3;
}

// Rows from the top of the capitals of the first line to the lowest descender of the last.
int32_t InkHeight(const EmMetrics& m, int32_t size, int32_t lines) {
  if (lines == 0) return 0;
  return (lines - 1) * LinePitch(size) +
         static_cast<int32_t>(std::lround(EmOf(m, size) * (m.cap_height + m.descent)));
}

// Greedy lines at one size by the font's own advance widths, as a browser sets the text (no
// closing of letter gaps as our renderer does); false when they do not fit the card.
bool WrapByAdvance(Face face, int32_t size, const std::vector<std::string>& words,
                   std::vector<std::string>& lines) {
  const int32_t max_width = RectWidth(kQuestionTextRect) - 2 * kQuestionSidePadding;
  lines.clear();
  for (const std::string& word : words) {
    if (TextWidth(face, size, word) > max_width) return false;
    if (!lines.empty() && TextWidth(face, size, lines.back() + " " + word) <= max_width) {
      lines.back() += " " + word;
      continue;
    }
    if (static_cast<int32_t>(lines.size()) == kQuestionMaxLines) return false;
    lines.push_back(word);
  }
  const int32_t height = InkHeight(EmMetricsOf(face), size, static_cast<int32_t>(lines.size()));
  return height <= RectHeight(kQuestionTextRect) - 2 * kQuestionEndPadding;
}

void AddQuestion(const PageState& state, std::vector<TextLine>& out) {
  const Face face = BoldIn(state.look);
  const EmMetrics m = EmMetricsOf(face);
  const std::vector<std::string_view> views = SplitWords(state.question);
  const std::vector<std::string> words(views.begin(), views.end());
  if (words.empty()) return;
  std::vector<std::string> lines;
  int32_t size = 0;
  for (int32_t s : kQuestionTextSizes) {
    size = s;
    if (WrapByAdvance(face, s, words, lines)) break;
  }
  const Rect& r = kQuestionTextRect;
  const int32_t n = static_cast<int32_t>(lines.size());
  const int32_t top = r.top + std::max(0, (RectHeight(r) - InkHeight(m, size, n)) / 2);
  int32_t baseline = top + static_cast<int32_t>(std::lround(EmOf(m, size) * m.cap_height));
  for (const std::string& line : lines) {
    out.push_back({line,
                   size,
                   baseline,
                   (r.left + r.right) / 2,
                   {r.left, r.top, r.right - kQuestionSidePadding, r.bottom},
                   kQuestionInkRgb,
                   face});
    baseline += LinePitch(size);
  }
}

void AddAnswers(const PageState& state, std::vector<TextLine>& out) {
  const Face face = BoldIn(state.look);
  for (int32_t i = 0; i < 4; ++i) {
    const AnswerTextPlan plan = PlanAnswerText(AnswerBoxRect(i), state.answers[i], face);
    for (const AnswerTextLine& line : plan.lines) {
      if (line.text.empty()) continue;
      out.push_back(
          {line.text, plan.size, line.baseline, plan.centre_x, plan.clip, kAnswerTextRgb, face});
    }
  }
}

std::string Px(int32_t v) {
  return std::to_string(v) + "px";
}

// The page's style names the first look's family; a line of another face names its own.
std::string FamilyStyle(Face face) {
  if (face == Face::kSecondBold || face == Face::kSecondRegular) {
    return ";font-family:&quot;DejaVu Sans&quot;,sans-serif";
  }
  return "";
}

}  // namespace

PageState WithoutTexts(const PageState& state) {
  PageState bare = state;
  bare.question.clear();
  for (std::string& answer : bare.answers) answer.clear();
  return bare;
}

std::vector<TextLine> TextLines(const PageState& state) {
  std::vector<TextLine> out;
  if (state.screen != Screen::kQuestion) return out;
  AddQuestion(state, out);
  if (state.choices_shown) AddAnswers(state, out);
  return out;
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string TextLinesHtml(const std::vector<TextLine>& lines) {
  std::string html;
  char colour[8];
  for (const TextLine& line : lines) {
    // With the line box exactly ascent + descent high, the baseline lies one ascent below its
    // top, as the browser rounds both.
    const EmMetrics m = EmMetricsOf(line.face);
    const auto ascent = static_cast<int32_t>(std::lround(EmOf(m, line.size) * m.ascent));
    const auto descent = static_cast<int32_t>(std::lround(EmOf(m, line.size) * m.descent));
    const Rect& c = line.clip;
    std::snprintf(colour, sizeof colour, "%06X", line.colour & 0xFFFFFFu);
    const int32_t half = std::max(line.centre_x - c.left, c.right - line.centre_x) + 200;
    html += "<div class=\"clip\" style=\"left:" + Px(c.left) + ";top:" + Px(c.top) +
            ";width:" + Px(c.right - c.left) + ";height:" + Px(c.bottom - c.top) + "\">";
    html += "<div class=\"line\" style=\"left:" + Px(line.centre_x - half - c.left) +
            ";width:" + Px(2 * half) + ";top:" + Px(line.baseline - ascent - c.top) +
            FamilyStyle(line.face) + ";font-size:" + std::to_string(EmOf(m, line.size)) + "px" +
            ";line-height:" + Px(ascent + descent) + ";color:#" + colour + "\">" +
            EscapeHtml(line.text) + "</div></div>";
  }
  return html;
}

}  // namespace vm::practice::web

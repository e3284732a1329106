#pragma once

#include <string>
#include <vector>

#include "image/geometry.h"
#include "practice/render/page.h"
#include "practice/render/text.h"

namespace vm::practice::web {

// One line of real HTML text over the page picture: the look's bold face at a pixel size, its
// baseline at a page row, centred on a column, cut at a clip rectangle (right and bottom
// exclusive).
struct TextLine {
  std::string text;
  int32_t size = 0;
  int32_t baseline = 0;
  int32_t centre_x = 0;
  Rect clip;
  uint32_t colour = 0;  // 0xRRGGBB
  Face face = Face::kBold;
};

// The state with its question and answer texts taken out: the picture the browser shows
// under the HTML text.
PageState WithoutTexts(const PageState& state);

// The question and answer texts of the state, in the lines, sizes and boxes the renderer
// would draw them; empty off the question screen.
std::vector<TextLine> TextLines(const PageState& state);

// The lines as positioned HTML elements.
std::string TextLinesHtml(const std::vector<TextLine>& lines);

std::string EscapeHtml(const std::string& text);

}  // namespace vm::practice::web

#pragma once

#include <vector>

#include "game/question_line.h"
#include "image/image_buffer.h"

namespace vm {

// A browser may draw the same text a pixel wider or narrower: a box whose width lies further
// than this from the stored one is not the stored answer.
inline constexpr int kInkWidthTolerance = 3;

// The ink of the pixels of the colour (every channel within the tolerance) in the rectangle;
// width 0 when there is none.
AnswerInk MeasureInk(const ImageBuffer& capture, Colour colour, const Rect& rect, int tolerance);

// Screen indices of the boxes in answer-rank order: fewest dark pixels first, equal counts in
// screen order. When the stored rank falls among boxes with equal counts and the stored ink is
// known, the one box of them whose ink is nearest it takes that rank and the others of the tie
// keep their order around it; when no single box is nearest, the order stays as it is.
std::vector<int> AnswerRankOrder(const std::vector<int>& counts, const std::vector<AnswerInk>& inks,
                                 int rank, const AnswerInk& stored);

// The rank learned for the marked box: the last place among the boxes with its count; and its
// ink when another box has the same count (unknown otherwise).
struct LearnedAnswer {
  int rank = -1;
  AnswerInk ink;
};
LearnedAnswer AnswerOfMarkedBox(const std::vector<int>& counts, const std::vector<AnswerInk>& inks,
                                int marked);

// A stored answer that lacks what would tell the marked box from its tie: no ink stored, and
// the marked box shares its count with another box and with the box of the stored rank.
bool TieLacksInk(const std::vector<int>& counts, int rank, const AnswerInk& stored, int marked);

}  // namespace vm

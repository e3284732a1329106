#pragma once

#include "image/image_buffer.h"
#include "practice/render/page.h"
#include "practice/render/page_layout.h"

namespace vm::practice {

// One function per screen; each draws over the canvas and sidebar except the break page,
// which covers the whole page.
void DrawStartScreen(ImageBuffer& page, const PageState& state, const PageLayout& layout);
void DrawChooseGameScreen(ImageBuffer& page, const PageState& state, const PageLayout& layout);
void DrawQuestionScreen(ImageBuffer& page, const PageState& state, const PageLayout& layout);
void DrawScoreScreen(ImageBuffer& page, const PageState& state, const PageLayout& layout);
void DrawIntermission(ImageBuffer& page, const PageState& state, const PageLayout& layout);

}  // namespace vm::practice

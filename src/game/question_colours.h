#pragma once

#include "image/geometry.h"
#include "image/image_buffer.h"

namespace vm {

// The question screen's colour tests, with the game's origin at this point of the capture;
// the reader and the landmark finder ask the same.

// The white flag that shows while the choices are shown.
bool ChoicesFlagShows(const ImageBuffer& capture, Point origin);
// The question's dark panel.
bool QuestionPanelShows(const ImageBuffer& capture, Point origin);

}  // namespace vm

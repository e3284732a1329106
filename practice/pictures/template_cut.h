#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/image_buffer.h"
#include "practice/render/look.h"

namespace vm::practice {

// A picture the program embeds, named by its resource id.
struct NumberedPicture {
  uint16_t id = 0;
  ImageBuffer picture;
};

// The game templates cut from rendered practice screens: the locators (157, 177, 180, 181,
// 184, 187), the house icon (988) and two renderings (plain face, then the lighter face of a
// button under the pointer) of the letters of each button the reader tests. The built-in
// pictures are the first look's; another look's are cut at the same places.
std::vector<NumberedPicture> CutGameTemplates(Look look = Look::kFirst);

// The pictures of our own dialog: button pictures, background, markers and icons.
std::vector<NumberedPicture> DrawDialogPictures();

// Writes the pictures into the folder as "<id>.bmp" (24-bit); false when one fails.
bool WritePictures(const std::vector<NumberedPicture>& pictures, const std::string& folder);
// Writes every picture above, of the first look, in the same way.
bool WriteAllPictures(const std::string& folder);

}  // namespace vm::practice

#include "ui/wx/wx_pictures.h"

#include <wx/icon.h>
#include <wx/image.h>

#include "ui/dialog_pictures.h"

namespace vm {

wxBitmap ToWxBitmap(const ImageBuffer& image) {
  if (image.Empty()) return wxBitmap();
  wxImage out(image.Width(), image.Height(), false);
  unsigned char* rgb = out.GetData();
  for (int32_t y = 0; y < image.Height(); ++y) {
    const uint8_t* row = image.RowFromTop(y);
    for (int32_t x = 0; x < image.Width(); ++x) {
      *rgb++ = row[3 * x + 2];
      *rgb++ = row[3 * x + 1];
      *rgb++ = row[3 * x];
    }
  }
  return wxBitmap(out);
}

wxBitmap PictureBitmap(uint16_t id) {
  return ToWxBitmap(DialogPicture(id));
}

wxIcon PictureIcon(uint16_t id) {
  const ImageBuffer picture = DialogPicture(id);
  wxIcon icon;
  if (picture.Empty()) return icon;
  wxBitmap bitmap = ToWxBitmap(picture);
  wxImage image = bitmap.ConvertToImage();
  image.SetMaskColour(255, 255, 255);
  icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}

}  // namespace vm

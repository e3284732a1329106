// Writes the program's icon picture as a PNG for the desktop menus: make_icon_png OUT.png
#include <cstdio>

#include "image/image_file.h"
#include "image/templates.h"
#include "ui/resource_ids.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon_png OUT.png\n");
    return 2;
  }
  return vm::SavePngFile(vm::LoadPicture(IDR_MAINFRAME, ""), argv[1]) ? 0 : 1;
}

// verimind-cut-templates OUTDIR: renders the practice board, cuts the game templates from it and
// draws the dialog's own pictures, writing each as OUTDIR/<id>.bmp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "practice/pictures/template_cut.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: verimind-cut-templates OUTDIR\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!vm::practice::WriteAllPictures(folder)) {
    std::fprintf(stderr, "verimind-cut-templates: cannot write the pictures into %s\n",
                 folder.c_str());
    return 1;
  }
  return 0;
}

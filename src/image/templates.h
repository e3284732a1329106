#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "image/image_buffer.h"

namespace vm {

// The picture with this numeric id: "<id>.bmp" from the folder when it holds one, else the one
// embedded at build time; empty when there is none. An empty folder gives the embedded one.
ImageBuffer LoadPicture(uint16_t id, const std::string& folder);

// The pictures one reader searches for, each decoded on first use and kept. Whoever reads owns
// one, so that pictures another reader tries never show in its reads.
class TemplateCache {
 public:
  // folder: user-cut BMPs named by id that take the place of the embedded ones; "" for none.
  explicit TemplateCache(std::string folder = {}) : folder_(std::move(folder)) {}
  TemplateCache(const TemplateCache&) = delete;
  TemplateCache& operator=(const TemplateCache&) = delete;

  const ImageBuffer& Picture(uint16_t id) const;
  const std::string& Folder() const { return folder_; }
  // Takes the pictures from this folder from now on, and again from the disk: the folder's
  // pictures may have changed too.
  void UseFolder(std::string folder);

 private:
  std::string folder_;
  // Decoding on first use does not change which picture an id stands for.
  mutable std::map<uint16_t, std::unique_ptr<ImageBuffer>> pictures_;
};

}  // namespace vm

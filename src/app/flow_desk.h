#pragma once

#include <string>

#include "image/geometry.h"
#include "image/image_buffer.h"
#include "platform/platform.h"
#include "ui/teach_flow.h"

namespace vm {

class WindowTracker;

// The teaching window's desktop: the browser window the tracker follows (else the front-most
// browser) captured as a read captures it, and the pointer put on it for the pictures under
// the pointer. It never clicks.
class GameFlowDesk : public FlowDesk {
 public:
  GameFlowDesk(Platform& platform, const WindowTracker& tracker)
      : platform_(platform), tracker_(tracker) {}

  bool CaptureGame(ImageBuffer& out, std::string& why) override;
  bool PointAt(Point in_capture) override;
  void PointerBack() override;

 private:
  Platform& platform_;
  const WindowTracker& tracker_;
  Rect captured_;  // the window's screen rectangle at the last capture
  bool pointer_saved_ = false;
  Point pointer_before_;
};

}  // namespace vm

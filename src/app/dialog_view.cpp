#include "app/dialog_view.h"

#include <cstdio>

namespace vm {

bool DialogView::SetPaneText(int pane, const std::string& text, bool redraw) {
  if (log_panes_ && pane != kClockPane && logged_.Get(pane) != text && logged_.Set(pane, text)) {
    std::printf("[pane %d] %s\n", pane, text.c_str());
    std::fflush(stdout);
  }
  return dialog_ != nullptr && dialog_->SetPaneText(pane, text, redraw);
}

void DialogView::SetAutoPlayLook(bool on) {
  if (log_panes_) {
    std::printf("[autoplay] %s\n", on ? "on" : "off");
    std::fflush(stdout);
  }
  if (dialog_ != nullptr) dialog_->SetAutoPlayLook(on);
}

void DialogView::SetScreenState(const std::string& state) {
  if (dialog_ != nullptr) dialog_->ShowScreenState(state);
}

void DialogView::SetTargets(const std::vector<int>& targets) {
  if (dialog_ != nullptr) dialog_->ShowTargets(targets);
}

bool DialogView::IsAutoPlayButton(WindowHandle window) {
  return dialog_ != nullptr && dialog_->IsAutoPlayButton(window);
}

void DialogView::HideToTray() {
  if (dialog_ != nullptr) dialog_->HideToTray();
}

bool DialogView::OwnWindowActive() {
  return dialog_ != nullptr && dialog_->OtherOwnWindowActive();
}

bool DialogView::OwnWindowRect(Rect& out) {
  return dialog_ != nullptr && dialog_->OwnWindowRect(out);
}

void DialogView::MoveOwnWindow(Point top_left) {
  if (dialog_ != nullptr) dialog_->MoveOwnWindow(top_left);
}

bool DialogView::ReportWindowOpen() {
  return support_ != nullptr && support_->ReportWindowOpen();
}

}  // namespace vm

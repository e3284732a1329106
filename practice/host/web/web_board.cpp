#include "practice/host/web/web_board.h"

#include "image/image_file.h"
#include "practice/host/web/page_overlay.h"

namespace vm::practice::web {
namespace {

std::string Base64(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t a = bytes[i];
    const uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const uint32_t n = (a << 16) | (b << 8) | c;
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

}  // namespace

WebBoard::WebBoard(Board& board, BoardLogFile& log) : board_(board), log_(log) {
  std::lock_guard lock(mutex_);
  AfterChange();
}

uint32_t WebBoard::NowMs() const {
  const auto since = std::chrono::steady_clock::now() - start_;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void WebBoard::AfterChange() {
  if (log_.IsOpen()) log_.WriteNew(board_.Events());
  if (drawn_valid_ && drawn_.version == board_.Version()) return;
  changed_.notify_all();
}

void WebBoard::NoteScreenChange(uint64_t before) {
  if (board_.Version() != before) screen_version_ = board_.Version();
}

bool WebBoard::Click(Point page_point, std::optional<uint64_t> shown) {
  std::lock_guard lock(mutex_);
  if (shown && *shown < screen_version_) {
    BoardEvent stale(BoardEventKind::kIgnoredClick);
    stale.point = page_point;
    board_.Note(stale, NowMs());
    AfterChange();
    return false;
  }
  const uint64_t before = board_.Version();
  const bool hit = board_.Click(page_point, NowMs());
  NoteScreenChange(before);
  AfterChange();
  return hit;
}

void WebBoard::Hover(Point page_point) {
  std::lock_guard lock(mutex_);
  board_.Hover(page_point);
  AfterChange();
}

void WebBoard::ZoomReset() {
  std::lock_guard lock(mutex_);
  board_.NoteZoomReset(NowMs());
  AfterChange();
}

void WebBoard::PixelRatio(int32_t percent) {
  std::lock_guard lock(mutex_);
  BoardEvent event(BoardEventKind::kPixelRatio);
  event.value = percent;
  board_.Note(event, NowMs());
  AfterChange();
}

void WebBoard::Tick() {
  std::lock_guard lock(mutex_);
  const uint64_t before = board_.Version();
  board_.Tick(NowMs());
  NoteScreenChange(before);
  AfterChange();
}

PageSnapshot WebBoard::Snapshot(uint64_t seen, std::chrono::milliseconds max_wait) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, max_wait, [&] { return board_.Version() != seen; });
  if (!drawn_valid_ || drawn_.version != board_.Version()) {
    const PageState& page = board_.Page();
    drawn_.version = board_.Version();
    drawn_.picture_url =
        "data:image/png;base64," + Base64(EncodePng(RenderPage(WithoutTexts(page))));
    drawn_.texts_html = TextLinesHtml(TextLines(page));
    drawn_valid_ = true;
  }
  return drawn_;
}

}  // namespace vm::practice::web

#include "ui/wx/teach_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/wx/wx_pictures.h"

namespace vm {
namespace {

constexpr int kMagnified = 15;     // pixels each way the magnifier shows
constexpr int kMagnifierZoom = 9;  // screen pixels per captured pixel
constexpr int kCutZoom = 3;
constexpr int kLandmarkArm = 12;
// The user's click, where the landmark was found apart from it.
constexpr int kClickRadius = 3;

wxColour ColourOf(Colour c) {
  return wxColour(static_cast<unsigned char>(RedOf(c)), static_cast<unsigned char>(GreenOf(c)),
                  static_cast<unsigned char>(BlueOf(c)));
}

}  // namespace

// The capture at one screen pixel per pixel, scrolled when the window is smaller; the exact
// landmark of the last try is crossed, the click it was found from ringed.
class TeachCapturePanel : public wxScrolledWindow {
 public:
  explicit TeachCapturePanel(TeachWindow* owner) : wxScrolledWindow(owner), owner_(owner) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    Bind(wxEVT_PAINT, &TeachCapturePanel::OnPaint, this);
    Bind(wxEVT_MOTION, &TeachCapturePanel::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &TeachCapturePanel::OnLeftDown, this);
    SetCursor(wxCursor(wxCURSOR_CROSS));
  }

  // At a display scale the picture is drawn with one screen pixel per captured pixel.
  void ShowCapture(const ImageBuffer& capture, Point landmark, Point click) {
    scale_ = std::max(1.0, GetContentScaleFactor());
    bitmap_ =
        capture.Empty() ? wxBitmap() : wxBitmap(ToWxBitmap(capture).ConvertToImage(), -1, scale_);
    size_ = {capture.Width(), capture.Height()};
    landmark_ = landmark;
    click_ = click;
    SetVirtualSize(Logical(size_.x), Logical(size_.y));
    Refresh();
  }

 private:
  int Logical(int pixels) const { return static_cast<int>(pixels / scale_ + 0.5); }
  Point PixelAt(const wxMouseEvent& event) const {
    const wxPoint p = CalcUnscrolledPosition(event.GetPosition());
    return {static_cast<int>(p.x * scale_), static_cast<int>(p.y * scale_)};
  }
  bool OnPicture(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y; }

  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(64, 64, 64)));
    dc.Clear();
    DoPrepareDC(dc);
    if (!bitmap_.IsOk()) return;
    dc.DrawBitmap(bitmap_, 0, 0);
    if (click_.x >= 0 && !(click_ == landmark_)) {
      dc.SetPen(wxPen(*wxYELLOW, 1));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawCircle(Logical(click_.x), Logical(click_.y), kClickRadius);
    }
    if (landmark_.x < 0) return;
    const int x = Logical(landmark_.x), y = Logical(landmark_.y);
    dc.SetPen(wxPen(*wxRED, 1));
    dc.DrawLine(x - kLandmarkArm, y, x - 2, y);
    dc.DrawLine(x + 3, y, x + kLandmarkArm + 1, y);
    dc.DrawLine(x, y - kLandmarkArm, x, y - 2);
    dc.DrawLine(x, y + 3, x, y + kLandmarkArm + 1);
  }
  void OnMotion(wxMouseEvent& event) {
    const Point p = PixelAt(event);
    if (OnPicture(p)) owner_->PointerOver(p);
  }
  void OnLeftDown(wxMouseEvent& event) {
    const Point p = PixelAt(event);
    if (OnPicture(p)) owner_->LandmarkClicked(p);
  }

  TeachWindow* owner_;
  wxBitmap bitmap_;
  double scale_ = 1.0;
  Point size_;
  Point landmark_{-1, -1};
  Point click_{-1, -1};
};

// The capture's pixels around the pointer, enlarged, the one under it outlined.
class TeachMagnifier : public wxWindow {
 public:
  explicit TeachMagnifier(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
    // Screen pixels per captured pixel stay near kMagnifierZoom under a display scale too, so
    // the pictures below keep their room.
    zoom_ = std::max(5, static_cast<int>(kMagnifierZoom / std::max(1.0, GetContentScaleFactor())));
    const int side = (2 * kMagnified + 1) * zoom_;
    SetMinSize(wxSize(side, side));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TeachMagnifier::OnPaint, this);
  }
  void ShowAt(const ImageBuffer* capture, Point at) {
    capture_ = capture;
    at_ = at;
    Refresh();
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(40, 40, 40)));
    dc.Clear();
    if (capture_ == nullptr || capture_->Empty()) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int dy = -kMagnified; dy <= kMagnified; ++dy) {
      for (int dx = -kMagnified; dx <= kMagnified; ++dx) {
        const int x = at_.x + dx, y = at_.y + dy;
        if (x < 0 || y < 0 || x >= capture_->Width() || y >= capture_->Height()) continue;
        dc.SetBrush(wxBrush(ColourOf(capture_->PixelAt(x, y))));
        dc.DrawRectangle((dx + kMagnified) * zoom_, (dy + kMagnified) * zoom_, zoom_, zoom_);
      }
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxRED, 2));
    dc.DrawRectangle(kMagnified * zoom_ - 1, kMagnified * zoom_ - 1, zoom_ + 2, zoom_ + 2);
  }

  const ImageBuffer* capture_ = nullptr;
  Point at_;
  int zoom_ = kMagnifierZoom;
};

// The pictures cut at the landmark, enlarged, each with its id and size.
class TeachCutsPanel : public wxScrolledWindow {
 public:
  explicit TeachCutsPanel(wxWindow* parent) : wxScrolledWindow(parent) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(0, 10);
    Bind(wxEVT_PAINT, &TeachCutsPanel::OnPaint, this);
  }
  void ShowPictures(const std::vector<TaughtPicture>& pictures) {
    bitmaps_.clear();
    labels_.clear();
    const int zoom =
        std::max(2, static_cast<int>(kCutZoom / std::max(1.0, GetContentScaleFactor())));
    // A wide picture (the break page's word) is enlarged less, so that the column keeps its width.
    const int room = GetMinSize().x - 2 * TextX();
    for (const TaughtPicture& p : pictures) {
      const int fit = std::clamp(room / std::max(1, p.picture.Width()), 1, zoom);
      wxImage image = ToWxBitmap(p.picture).ConvertToImage();
      image.Rescale(p.picture.Width() * fit, p.picture.Height() * fit, wxIMAGE_QUALITY_NEAREST);
      bitmaps_.emplace_back(image);
      labels_.push_back(
          wxString::Format("%u  (%d x %d)", p.id, p.picture.Width(), p.picture.Height()));
    }
    int height = 0;
    for (const wxBitmap& b : bitmaps_) height += LineHeight() + b.GetHeight() + Gap();
    SetVirtualSize(-1, height);
    // Tall enough for every picture of a screen, so that none is cut at an edge.
    SetMinSize(wxSize(GetMinSize().x, std::max(FromDIP(160), height)));
    Refresh();
  }

 private:
  int Gap() const { return FromDIP(6); }
  int LineHeight() const { return GetCharHeight(); }
  int TextX() const { return FromDIP(4); }
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoPrepareDC(dc);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    int y = Gap() / 2;
    // Each label above its picture, so that the picture has the column's whole width.
    for (size_t i = 0; i < bitmaps_.size(); ++i) {
      dc.DrawText(labels_[i], TextX(), y);
      dc.DrawBitmap(bitmaps_[i], TextX(), y + LineHeight());
      y += LineHeight() + bitmaps_[i].GetHeight() + Gap();
    }
  }

  std::vector<wxBitmap> bitmaps_;
  std::vector<wxString> labels_;
};

TeachWindow::TeachWindow(wxWindow* parent, TeachDesk& desk, const std::string& pictures_folder,
                         std::function<void()> on_pictures_changed, std::function<void()> on_closed)
    : wxDialog(parent, wxID_ANY, "Teach Verimind the game's look", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      session_(pictures_folder),
      desk_(desk),
      on_pictures_changed_(std::move(on_pictures_changed)),
      on_closed_(std::move(on_closed)),
      timer_(this) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  title_ = new wxStaticText(this, wxID_ANY, "");
  title_->SetFont(title_->GetFont().Bold().Larger());
  advice_ = new wxStaticText(this, wxID_ANY, "");
  top->Add(title_, 0, wxALL, FromDIP(8));
  top->Add(advice_, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, FromDIP(8));

  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  picture_ = new TeachCapturePanel(this);
  const int display = parent != nullptr ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
  const wxRect work =
      wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  const int side = FromDIP(310);  // the break page's word shows twice its size
  const double scale = std::max(1.0, GetContentScaleFactor());
  picture_->SetMinSize(
      wxSize(std::min(static_cast<int>(880 / scale), work.width - side - FromDIP(60)),
             std::min(static_cast<int>(700 / scale), work.height - FromDIP(300))));
  middle->Add(picture_, 1, wxEXPAND | wxLEFT, FromDIP(8));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "Magnifier"), 0, wxBOTTOM, FromDIP(4));
  magnifier_ = new TeachMagnifier(this);
  column->Add(magnifier_, 0, wxBOTTOM, FromDIP(10));
  column->Add(new wxStaticText(this, wxID_ANY, "Pictures cut at the landmark"), 0, wxBOTTOM,
              FromDIP(4));
  cuts_ = new TeachCutsPanel(this);
  cuts_->SetMinSize(wxSize(side - FromDIP(16), FromDIP(160)));
  column->Add(cuts_, 1, wxEXPAND);
  middle->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(8));
  wrap_width_ = picture_->GetMinSize().x + side;
  top->Add(middle, 1, wxEXPAND);

  result_ = new wxStaticText(this, wxID_ANY, "");
  top->Add(result_, 0, wxALL | wxEXPAND, FromDIP(8));

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* back = new wxButton(this, wxID_ANY, "Previous screen");
  capture_ = new wxButton(this, wxID_ANY, "Capture");
  find_ = new wxButton(this, wxID_ANY, "Find it");
  auto* next = new wxButton(this, wxID_ANY, "Next screen");
  auto* built_in = new wxButton(this, wxID_ANY, "Use the built-in pictures");
  auto* close = new wxButton(this, wxID_CLOSE, "Close");
  buttons->Add(back, 0, wxRIGHT, FromDIP(6));
  buttons->Add(capture_, 0, wxRIGHT, FromDIP(6));
  buttons->Add(find_, 0, wxRIGHT, FromDIP(6));
  buttons->Add(next, 0);
  buttons->AddStretchSpacer();
  buttons->Add(built_in, 0, wxRIGHT, FromDIP(6));
  buttons->Add(close, 0);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
  SetSizer(top);

  back->Bind(wxEVT_BUTTON, &TeachWindow::OnBack, this);
  capture_->Bind(wxEVT_BUTTON, &TeachWindow::OnCapture, this);
  find_->Bind(wxEVT_BUTTON, &TeachWindow::OnFind, this);
  next->Bind(wxEVT_BUTTON, &TeachWindow::OnNext, this);
  built_in->Bind(wxEVT_BUTTON, &TeachWindow::OnBuiltIn, this);
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
  Bind(wxEVT_CLOSE_WINDOW, &TeachWindow::OnClose, this);
  Bind(wxEVT_TIMER, &TeachWindow::OnTick, this, timer_.GetId());
  ShowFlow();
  Fit();
  PlaceBesideGame();
}

TeachWindow::~TeachWindow() {
  timer_.Stop();
}

void TeachWindow::ShowFlow() {
  if (session_.PictureChanges() != picture_changes_) {
    picture_changes_ = session_.PictureChanges();
    if (on_pictures_changed_) on_pictures_changed_();
  }
  title_->SetLabel(session_.Title());
  // Long folder names and read results wrap instead of widening the window past the screen.
  advice_->SetLabel(session_.Advice());
  advice_->Wrap(wrap_width_);
  result_->SetLabel(session_.Result());
  result_->Wrap(wrap_width_);
  picture_->ShowCapture(session_.Capture(), session_.Landmark(), session_.Click());
  magnifier_->ShowAt(&session_.Capture(), session_.Landmark());
  cuts_->ShowPictures(session_.Pictures());
  find_->Enable(session_.CanFindLandmark());
  const wxSize best = GetBestSize(), now = GetSize();
  if (best.x > now.x || best.y > now.y)
    SetSize(wxSize(std::max(best.x, now.x), std::max(best.y, now.y)));
  Layout();
}

void TeachWindow::PointerOver(Point at) {
  magnifier_->ShowAt(&session_.Capture(), at);
}

void TeachWindow::LandmarkClicked(Point at) {
  if (Busy() || !session_.TakesLandmark()) return;
  session_.MarkLandmark(at);
  AfterLandmark();
}

void TeachWindow::OnFind(wxCommandEvent&) {
  PressFind();
}

void TeachWindow::PressFind() {
  if (Busy() || !session_.CanFindLandmark()) return;
  session_.LookForLandmark();
  AfterLandmark();
}

// A landmark taken: the pointer visits the buttons out of the window's way, or the try is shown.
void TeachWindow::AfterLandmark() {
  if (Busy()) {
    StartErrand();
  } else {
    ShowFlow();
  }
}

void TeachWindow::OnCapture(wxCommandEvent&) {
  PressCapture();
}

void TeachWindow::PressCapture() {
  if (Busy()) return;
  session_.StartCapture();
  StartErrand();
}

void TeachWindow::OnNext(wxCommandEvent&) {
  session_.NextScreen();
  ShowFlow();
}

void TeachWindow::OnBack(wxCommandEvent&) {
  session_.PreviousScreen();
  ShowFlow();
}

void TeachWindow::OnBuiltIn(wxCommandEvent&) {
  session_.RestoreBuiltIn();
  ShowFlow();
}

// The window steps aside so that the capture shows the game, not this window.
void TeachWindow::StartErrand() {
  wxDialog::Show(false);
  // The program's main window may lie over the game too.
  wxWindow* parent = GetParent();
  hid_parent_ = parent != nullptr && parent->IsShown();
  if (hid_parent_) parent->Show(false);
  timer_.Start(static_cast<int>(TeachSession::kTickMs));
}

void TeachWindow::EndErrand() {
  timer_.Stop();
  if (hid_parent_) GetParent()->Show(true);
  hid_parent_ = false;
  wxDialog::Show(true);
  Raise();
  ShowFlow();
}

void TeachWindow::OnTick(wxTimerEvent&) {
  session_.Tick(desk_);
  if (!Busy()) EndErrand();
}

// Beside the game where the screen has room, so that the user can still play to each screen.
void TeachWindow::PlaceBesideGame() {
  const wxRect own = GetScreenRect();
  const std::optional<Point> place =
      desk_.PlaceBesideGame({own.x, own.y, own.x + own.width, own.y + own.height});
  if (place) Move(place->x, place->y);
}

void TeachWindow::OnClose(wxCloseEvent&) {
  timer_.Stop();
  session_.Close(desk_);
  if (hid_parent_) GetParent()->Show(true);
  hid_parent_ = false;
  if (on_closed_) on_closed_();
  Destroy();
}

}  // namespace vm

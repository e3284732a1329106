// Verimind on a Linux desktop: the assistant's one dialog beside the browser.
#include <csignal>
#include <cstdio>
#include <memory>

#include <wx/app.h>
#include <wx/sound.h>
#include <wx/timer.h>

#include "app/run_goals.h"
#include "app/wx/app_hooks.h"
#include "app/wx/app_options.h"
#include "app/wx/support_module.h"
#include "platform/x11/x11_platform.h"
#include "settings/file_locations.h"
#include "settings/program_version.h"
#include "settings/sound.h"
#include "ui/pane_layout.h"
#include "ui/resource_ids.h"
#include "ui/wx/main_dialog.h"

namespace vm {
namespace {

constexpr int kAutomationTimer = 1;
constexpr int kAutomationPeriodMs = 250;

class WxSoundPlayer : public SoundPlayer {
 public:
  void PlayAsync(const std::string& file) override {
    wxSound::Play(wxString::FromUTF8(file), wxSOUND_ASYNC);
  }
};

// A request to end (logout, shutdown, kill) closes the window as its close box does, so what
// was learned is saved. Runs on the main loop, not in the signal's context.
void CloseOnSignal(int) {
  if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr) {
    wxTheApp->GetTopWindow()->Close();
  }
}

// The platform's waits run the toolkit's events: a wait between two clicks keeps the dialog
// painting and its timers ticking, as on Windows.
bool DispatchWxEvent() {
  if (wxTheApp == nullptr || !wxTheApp->Pending()) return false;
  wxTheApp->Dispatch();
  wxTheApp->ProcessPendingEvents();
  return true;
}

class VerimindApp : public wxApp {
 public:
  VerimindApp(const AppOptions& options, std::unique_ptr<Platform> platform)
      : options_(options), platform_(std::move(platform)) {}

  bool OnInit() override;
  int OnExit() override;

 private:
  void OnAutomation(wxTimerEvent& event);

  AppOptions options_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<AppHooks> hooks_;
  std::unique_ptr<SupportModule> support_;
  WxSoundPlayer sound_;
  CBaseTemplateDlg* dialog_ = nullptr;
  wxTimer automation_;
  bool autoplay_pressed_ = false;
};

bool VerimindApp::OnInit() {
  SetPlatform(platform_.get());
  SetSoundPlayer(&sound_);
  hooks_ = std::make_unique<AppHooks>(*platform_);
  hooks_->LogPanes(options_.log);
  hooks_->Screen().Pictures().UseFolder(PicturesFolder());
  support_ = std::make_unique<SupportModule>(hooks_->Screen(), DataFolder());
  hooks_->UseSupport(support_.get());
  SetX11ConnectionLostHandler([this] { hooks_->Screen().Store().SavePending(); });
  dialog_ = new CBaseTemplateDlg(hooks_.get(), support_.get());
  dialog_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
    if (event.GetWindow() == dialog_) {
      automation_.Stop();
      dialog_ = nullptr;
    }
    event.Skip();
  });
  dialog_->InitDialog();
  dialog_->Show();
  SetTopWindow(dialog_);
  SetSignalHandler(SIGTERM, CloseOnSignal);
  SetSignalHandler(SIGINT, CloseOnSignal);
  if (options_.autoplay || options_.games > 0) {
    automation_.SetOwner(this, kAutomationTimer);
    Bind(wxEVT_TIMER, &VerimindApp::OnAutomation, this, kAutomationTimer);
    automation_.Start(kAutomationPeriodMs);
  }
  return true;
}

// The program's own hands: the AutoPlay button pressed once the game is found, and the close
// box once enough games were played.
void VerimindApp::OnAutomation(wxTimerEvent&) {
  if (dialog_ == nullptr) return;
  if (!autoplay_pressed_ && AutoPlayDue(options_.autoplay, hooks_->Screen())) {
    autoplay_pressed_ = true;
    dialog_->Button(IDC_AUTOPLAY).Click();
  }
  if (hooks_->Cycle() != nullptr && GamesDone(options_.games, hooks_->Cycle()->GamesCount)) {
    automation_.Stop();
    dialog_->Close();
  }
}

int VerimindApp::OnExit() {
  automation_.Stop();
  SetX11ConnectionLostHandler(nullptr);
  hooks_->UseSupport(nullptr);
  support_.reset();
  hooks_.reset();  // the reader goes last and writes what it learned since the last save
  SetSoundPlayer(nullptr);
  SetPlatform(nullptr);
  platform_.reset();
  return wxApp::OnExit();
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
  vm::AppOptions options;
  if (!vm::ParseAppOptions(argc, argv, options)) return 2;
  if (options.version) {
    std::printf("verimind %s\n", vm::kVersionNumber);
    return 0;
  }
  // Without a display the toolkit would abort; say so plainly instead.
  std::unique_ptr<vm::Platform> platform = vm::CreateX11Platform(nullptr, vm::DispatchWxEvent);
  if (platform == nullptr) {
    std::fprintf(stderr, "verimind: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  wxApp::SetInstance(new vm::VerimindApp(options, std::move(platform)));
  int wx_argc = 1;
  return wxEntry(wx_argc, argv);
}

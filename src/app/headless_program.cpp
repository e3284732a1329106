#include "app/headless_program.h"

#include <atomic>
#include <csignal>

namespace vm {
namespace {

// A signal handler reaches nothing but a flag like this one.
std::atomic<bool> g_stop_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void StopOnSignals() {
  g_stop_requested = false;
  for (int signal : {SIGINT, SIGTERM}) {
    std::signal(signal, [](int) { g_stop_requested = true; });
  }
}

}  // namespace

HeadlessProgram::Installed::Installed(Platform& platform) {
  SetPlatform(&platform);
}

HeadlessProgram::Installed::~Installed() {
  SetPlatform(nullptr);
}

HeadlessProgram::HeadlessProgram(Platform& platform, const HeadlessOptions& options)
    : installed_(platform), screen_(platform), run_(platform, screen_, engine_, options) {
  PrepareHeadlessRun(screen_);
  LoadHeadlessQuestions(screen_, options);
}

std::function<void(int)> HeadlessProgram::TickHandler() {
  return [this](int id) { run_.OnTimer(id); };
}

int HeadlessProgram::Run(HeadlessTimers& timers) {
  StopOnSignals();
  return run_.Run(timers, [] { return g_stop_requested.load(); });
}

}  // namespace vm

// The assistant without its dialog on Windows: the play cycle on window timers, status written
// to the console. Used to watch it play the practice board and by the end-to-end tests.
#include <memory>

#include "app/headless_console.h"
#include "app/headless_program.h"
#include "app/win32/window_timer_service.h"
#include "platform/win32/win32_platform.h"

int main(int argc, char** argv) {
  vm::HeadlessOptions options;
  if (!vm::ParseHeadlessOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateWin32Platform();
  vm::HeadlessProgram program(*platform, options);
  vm::TimerWindow timers(program.TickHandler());
  return program.Run(timers);
}

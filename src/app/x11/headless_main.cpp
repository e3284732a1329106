// The assistant without a dialog on an X11 desktop: the play cycle on a plain timer loop,
// status written to the console. Used to watch it play the practice board in a real browser
// and by the end-to-end tests.
#include <cstdio>
#include <memory>

#include "app/headless_console.h"
#include "app/headless_program.h"
#include "app/headless_timers.h"
#include "platform/x11/x11_platform.h"

int main(int argc, char** argv) {
  vm::HeadlessOptions options;
  if (!vm::ParseHeadlessOptions(argc, argv, options)) return 2;
  std::unique_ptr<vm::Platform> platform = vm::CreateX11Platform();
  if (platform == nullptr) {
    std::fprintf(stderr, "verimind-headless: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  vm::HeadlessProgram program(*platform, options);
  vm::PlatformLoopTimers timers(*platform, program.TickHandler());
  vm::SetX11ConnectionLostHandler([&program] { program.Screen().Store().SavePending(); });
  const int status = program.Run(timers);
  vm::SetX11ConnectionLostHandler(nullptr);
  return status;
}

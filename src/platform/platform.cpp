#include "platform/platform.h"

namespace vm {
namespace {
Platform* g_platform = nullptr;
}

Platform* CurrentPlatform() {
  return g_platform;
}
void SetPlatform(Platform* platform) {
  g_platform = platform;
}

}  // namespace vm

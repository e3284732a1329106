#pragma once

namespace vm {

// Makes the process per-monitor DPI aware where the system offers it (else system aware), so
// window rectangles, captures and pointer positions all count real pixels. Only the first call
// acts; one made after a manifest already chose the awareness changes nothing.
void EnableDpiAwareness();

}  // namespace vm

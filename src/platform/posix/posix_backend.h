// The POSIX backend.
// Implements: the system's half of the file helpers (atomic replace with fsync, advisory file
// locks) and of the local time, for every system but Windows.
// Does not: the Platform interface (x11/ on Linux), settings, folders or sound
// (settings/posix/).
#pragma once

#include "platform/file_system.h"
#include "platform/local_time.h"

#pragma once

#include <string_view>

namespace vm {

// The integer that GetPrivateProfileIntA makes of a stored value: def when the value is empty;
// else of its first 29 characters, after leading blanks and an optional sign, the digits that
// follow ("0x", "0o" and "0b" switch to base 16, 8 and 2), wrapped to 32 bits; 0 when there
// are none.
int ProfileIntFromText(std::string_view value, int def);

}  // namespace vm

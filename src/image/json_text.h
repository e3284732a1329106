#pragma once

#include <string>
#include <string_view>

namespace vm {

// The text as a JSON string, quotes included. Quotes, backslashes and control characters are
// escaped; every other byte, UTF-8 sequences among them, is kept as it is.
std::string JsonString(std::string_view text);

}  // namespace vm

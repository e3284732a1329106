#pragma once

#include <string_view>

namespace vm::practice::web {

// The one HTML page the server hands out: the page picture with the texts over it, kept up to
// date by long polling, and clicks, pointer moves and Ctrl+0 sent back.
std::string_view BoardPageHtml();

}  // namespace vm::practice::web

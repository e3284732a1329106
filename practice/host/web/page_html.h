#pragma once

#include <string>

namespace vm::practice::web {

// The one HTML page the server hands out: the page picture with the texts over it, kept up to
// date by long polling, and clicks, pointer moves and Ctrl+0 sent back. On its own the game
// lies at the top left of the browser's page; in a site page it is centred in the middle
// column under a header bar, with side columns, as a games site shows it.
std::string BoardPageHtml(bool site_page = false);

}  // namespace vm::practice::web

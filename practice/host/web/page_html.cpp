#include "practice/host/web/page_html.h"

namespace vm::practice::web {

namespace {

// The site page's own parts around the game; the game itself is placed by the script below
// it, on whole pixels, since a half pixel would blur the page picture and move its texts.
constexpr const char* kSiteStyle = R"CSS(
html, body { overflow: auto; background: #eef0f4; }
#header { position: absolute; left: 0; right: 0; top: 0; height: 96px; background: #203a74;
          color: #ffffff; font: bold 28px "Liberation Sans", Arial, sans-serif; }
#header span { position: absolute; left: 32px; top: 30px; }
.column { position: absolute; top: 112px; width: 200px; height: 600px; background: #d9dde6; }
#page { top: 112px; }
)CSS";

constexpr const char* kSiteParts = R"HTML(<div id="header"><span>Games</span></div>
<div class="column" id="left-column"></div><div class="column" id="right-column"></div>
)HTML";

constexpr const char* kSiteScript = R"JS(
function placeGame() {
  const left = Math.max(0, Math.floor((document.documentElement.clientWidth - 848) / 2));
  page.style.left = left + "px";
  document.getElementById("left-column").style.left = (left - 216) + "px";
  document.getElementById("right-column").style.left = (left + 864) + "px";
}
window.addEventListener("resize", placeGame);
placeGame();
)JS";

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), by);
  return text;
}

std::string_view PlainPage() {
  return R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Trivia Practice</title>
<style>
html, body { margin: 0; padding: 0; background: #1b2030; overflow: hidden; }
#page { position: absolute; left: 0; top: 0; width: 848px; height: 600px; overflow: hidden;
        cursor: default; user-select: none; }
#picture { position: absolute; left: 0; top: 0; width: 848px; height: 600px; }
.clip { position: absolute; overflow: hidden; pointer-events: none; }
.line { position: absolute; white-space: pre; text-align: center; font-weight: bold;
        font-family: "Liberation Sans", Arial, sans-serif; font-kerning: normal; }
/*site-style*/</style></head>
<body>/*site-parts*/<div id="page"><img id="picture" alt="" draggable="false"><div id="texts"></div></div>
<script>
"use strict";
const page = document.getElementById("page");
let picture = document.getElementById("picture");
const texts = document.getElementById("texts");
let version = -1;

function pagePoint(e) {
  const r = page.getBoundingClientRect();
  return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
}
function send(path) { return fetch(path, {method: "POST"}).catch(() => {}); }

// Picture and texts change in one frame: the decoded picture's own element takes the old one's
// place, since giving the old element the new address would decode it again, and a reader
// could catch new texts over an old picture.
async function show(s) {
  const img = new Image();
  img.id = "picture";
  img.alt = "";
  img.draggable = false;
  img.src = s.picture;
  try { await img.decode(); } catch (e) { return; }
  picture.replaceWith(img);
  picture = img;
  texts.innerHTML = s.texts;
  version = s.version;
}
async function follow() {
  for (;;) {
    try {
      const r = await fetch("/state?since=" + version);
      if (r.ok) { const s = await r.json(); if (s.version !== version) await show(s); }
      else await new Promise(ok => setTimeout(ok, 500));
    } catch (e) { await new Promise(ok => setTimeout(ok, 500)); }
  }
}
page.addEventListener("mousedown", e => {
  if (e.button !== 0 || version < 0) return;
  const [x, y] = pagePoint(e);
  send("/click?x=" + x + "&y=" + y + "&version=" + version);
});
let hoverBusy = false, hoverNext = null;
function hover() {
  if (hoverBusy || hoverNext === null) return;
  const [x, y] = hoverNext;
  hoverNext = null;
  hoverBusy = true;
  send("/hover?x=" + x + "&y=" + y).then(() => { hoverBusy = false; hover(); });
}
page.addEventListener("mousemove", e => { hoverNext = pagePoint(e); hover(); });
document.addEventListener("keydown", e => {
  if (e.ctrlKey && (e.key === "0" || e.code === "Numpad0")) send("/zoom-reset");
});
// Zooming and the display's scale show in devicePixelRatio; a zoom also resizes the view. The
// reports go one after another, so that the log's last one is the page's last ratio.
let ratio = 0;
let ratioSent = Promise.resolve();
function reportRatio() {
  const percent = Math.round(window.devicePixelRatio * 100);
  if (percent === ratio) return;
  ratio = percent;
  ratioSent = ratioSent.then(() => send("/pixel-ratio?percent=" + percent));
}
window.addEventListener("resize", reportRatio);
reportRatio();
/*site-script*/
follow();
</script></body></html>
)HTML";
}

}  // namespace

std::string BoardPageHtml(bool site_page) {
  std::string html(PlainPage());
  html = Replaced(html, "/*site-style*/", site_page ? kSiteStyle : "");
  html = Replaced(html, "/*site-parts*/", site_page ? kSiteParts : "");
  return Replaced(html, "/*site-script*/", site_page ? kSiteScript : "");
}

}  // namespace vm::practice::web

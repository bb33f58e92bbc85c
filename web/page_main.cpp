// The page's window: its controls as front-end parts, the run control over them, and the entry
// points the page's JavaScript calls for each event. Every entry point may wait in an error box,
// so the page calls each one asynchronously and sends nothing else until it has returned.
#include <emscripten.h>

#include <memory>
#include <string>

#include "application_title.h"
#include "decimal_separator.h"
#include "dom_bridge.h"
#include "page_parts.h"
#include "run_control.h"
#include "utf8_decode.h"

namespace {

struct PageWindow {
  explicit PageWindow(const char* programName)
      : trap(box, korvane::control::TitleFromProgramPath(programName)),
        control({fields[web::kX1], fields[web::kM1], fields[web::kV1], fields[web::kV2],
                 fields[web::kX2], fields[web::kM2], start, reset, ball1, ball2, timer, client},
                state, trap) {}

  web::PageField fields[6] = {web::PageField(web::kX1), web::PageField(web::kM1),
                              web::PageField(web::kV1), web::PageField(web::kV2),
                              web::PageField(web::kX2), web::PageField(web::kM2)};
  web::PageButton start{web::kStartButton, "&Start", true};
  web::PageButton reset{web::kResetButton, "&Reset", false};
  web::PagePicture ball1{web::kBall1, 0, 136};
  web::PagePicture ball2{web::kBall2, 120, 136};
  web::PageTimer timer;
  web::PageClient client;
  web::PageErrorBox box;
  korvane::TBouleState state;
  korvane::control::ErrorTrap trap;
  korvane::control::RunControl control;  // last: it connects to all of the above
};

std::unique_ptr<PageWindow> window;

}  // namespace

extern "C" {

// The window is created: its controls exist in the page, and FormCreate places the pictures.
EMSCRIPTEN_KEEPALIVE void korvane_open(const char* programName) {
  window = std::make_unique<PageWindow>(programName);
}

// The browser's language gave this decimal separator (read again on a change of language).
EMSCRIPTEN_KEEPALIVE void korvane_set_separator(const char* separator) {
  korvane::SetDecimalSeparator(korvane::control::DecodeUtf8(separator));
}

// The user changed a field's text (typing, pasting, deleting).
EMSCRIPTEN_KEEPALIVE void korvane_field_changed(int field, const char* text) {
  window->fields[field].Typed(text);
}

EMSCRIPTEN_KEEPALIVE void korvane_button_clicked(int button) {
  (button == web::kStartButton ? window->start : window->reset).Clicked();
}

EMSCRIPTEN_KEEPALIVE void korvane_tick() {
  window->timer.Ticked();
}

// The client area has this size now (also when the page is first laid out).
EMSCRIPTEN_KEEPALIVE void korvane_resized(int width, int height) {
  window->client.Resized(width, height);
}

}  // extern "C"

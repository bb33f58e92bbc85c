// The one thing the page's C++ takes from Emscripten's header when it is built natively, for the
// page's fuzz harness: the mark that keeps an entry point exported.
#pragma once

#define EMSCRIPTEN_KEEPALIVE __attribute__((used))

#include "dom_bridge.h"

#include <emscripten.h>

#include <cstdlib>

#include "keyboard.h"
#include "lab_page.h"

namespace {

// Texts cross with their size in bytes, never up to a NUL: a field may hold one ("?x1=a%00b").
// Each is decoded whole by the page's one TextDecoder (the C++ hands it well-formed UTF-8).
// clang-format off
EM_JS(char*, js_field_text, (int field, int* size), {
  const text = Module.korvanePage.fieldText(field);
  const bytes = lengthBytesUTF8(text) + 1;
  const out = _malloc(bytes);
  if (!out) throw new RangeError('no memory for a field text of ' + bytes + ' bytes');
  stringToUTF8(text, out, bytes);
  HEAP32[size >> 2] = bytes - 1;
  return out;
});
EM_JS(void, js_set_field_text, (int field, const char* text, int size), {
  Module.korvanePage.setFieldText(field,
    Module.korvanePage.text(HEAPU8.subarray(text, text + size)));
});
// The caption whole, then its parts: before the mnemonic, the mnemonic, after it.
EM_JS(void, js_set_caption, (int button, const char* caption, int size, const char* before,
                             int beforeSize, const char* mnemonic, int mnemonicSize,
                             const char* after, int afterSize), {
  const text = (at, n) => Module.korvanePage.text(HEAPU8.subarray(at, at + n));
  Module.korvanePage.setCaption(button, text(caption, size), text(before, beforeSize),
    text(mnemonic, mnemonicSize), text(after, afterSize));
});
EM_JS(void, js_set_enabled, (int button, int enabled), {
  Module.korvanePage.setEnabled(button, enabled !== 0);
});
EM_JS(int, js_has_focus, (int control), { return Module.korvanePage.hasFocus(control) ? 1 : 0; });
EM_JS(void, js_focus_window, (), { Module.korvanePage.focusWindow(); });
EM_JS(void, js_place_picture, (int picture, int left, int top), {
  Module.korvanePage.placePicture(picture, left, top);
});
EM_JS(void, js_switch_timer, (int on), {
  Module.korvanePage.switchTimer(on !== 0);
});
EM_JS(int, js_client_width, (), { return Module.korvanePage.clientWidth(); });
EM_JS(int, js_client_height, (), { return Module.korvanePage.clientHeight(); });
EM_JS(char*, js_separator_of, (const char* language, int size), {
  const separator = Module.korvanePage.separatorOf(
    Module.korvanePage.text(HEAPU8.subarray(language, language + size)));
  if (separator === null) return 0;
  const bytes = lengthBytesUTF8(separator) + 1;
  const out = _malloc(bytes);
  if (!out) throw new RangeError('no memory for a separator');
  stringToUTF8(separator, out, bytes);
  return out;
});
EM_JS(void, js_show_run, (const char* name, int size), {
  Module.korvanePage.showRun(Module.korvanePage.text(HEAPU8.subarray(name, name + size)));
});
EM_JS(void, js_announce, (const char* text, int size), {
  Module.korvanePage.announce(
    Module.korvanePage.text(HEAPU8.subarray(text, text + size)));
});
EM_ASYNC_JS(void, js_show_box, (const char* caption, int captionSize, const char* text, int size), {
  await Module.korvanePage.showBox(
    Module.korvanePage.text(HEAPU8.subarray(caption, caption + captionSize)),
    Module.korvanePage.text(HEAPU8.subarray(text, text + size)));
});
// clang-format on

int Size(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace

namespace korvane::web {

std::string FieldText(int field) {
  int size = 0;
  char* text = js_field_text(field, &size);
  std::string result(text, static_cast<std::size_t>(size));
  std::free(text);
  return result;
}

void SetFieldText(int field, const std::string& text) {
  js_set_field_text(field, text.data(), Size(text));
}

void SetButtonCaption(int button, const std::string& caption) {
  const korvane::control::CaptionParts parts = korvane::control::SplitCaption(caption);
  js_set_caption(button, caption.data(), Size(caption), parts.before.data(), Size(parts.before),
                 parts.mnemonic.data(), Size(parts.mnemonic), parts.after.data(),
                 Size(parts.after));
}

void SetButtonEnabled(int button, bool enabled) {
  js_set_enabled(button, enabled ? 1 : 0);
}

bool HasFocus(int control) {
  return js_has_focus(control) != 0;
}

void FocusWindow() {
  js_focus_window();
}

void PlacePicture(int picture, int left, int top) {
  js_place_picture(picture, left, top);
}

void SwitchTimer(bool on) {
  js_switch_timer(on ? 1 : 0);
}

int ClientWidth() {
  return js_client_width();
}

int ClientHeight() {
  return js_client_height();
}

std::optional<std::string> SeparatorOfLanguage(const std::string& language) {
  char* separator = js_separator_of(language.data(), Size(language));
  if (separator == nullptr)
    return std::nullopt;
  std::string result(separator);
  std::free(separator);
  return result;
}

void ShowRunState(korvane::control::RunState state) {
  const std::string name = korvane::control::RunStateName(state);
  js_show_run(name.data(), Size(name));
  ShowLabRun(state);  // the lab's step follows it
}

void Announce(const std::string& text) {
  js_announce(text.data(), Size(text));
}

void ShowBox(const std::string& caption, const std::string& text) {
  js_show_box(caption.data(), Size(caption), text.data(), Size(text));
}

}  // namespace korvane::web

#include "dom_bridge.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
EM_JS(char*, js_field_text, (int field), {
  const text = Module.korvanePage.fieldText(field);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  if (!out) throw new RangeError('no memory for a field text of ' + size + ' bytes');
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, js_set_field_text, (int field, const char* text), {
  Module.korvanePage.setFieldText(field, UTF8ToString(text));
});
EM_JS(void, js_set_caption, (int button, const char* caption), {
  Module.korvanePage.setCaption(button, UTF8ToString(caption));
});
EM_JS(void, js_set_enabled, (int button, int enabled), {
  Module.korvanePage.setEnabled(button, enabled !== 0);
});
EM_JS(void, js_place_picture, (int picture, int left, int top), {
  Module.korvanePage.placePicture(picture, left, top);
});
EM_JS(void, js_switch_timer, (int on), {
  Module.korvanePage.switchTimer(on !== 0);
});
EM_JS(int, js_client_width, (), { return Module.korvanePage.clientWidth(); });
EM_JS(int, js_client_height, (), { return Module.korvanePage.clientHeight(); });
EM_JS(char*, js_separator_of, (const char* language), {
  const separator = Module.korvanePage.separatorOf(UTF8ToString(language));
  if (separator === null) return 0;
  const size = lengthBytesUTF8(separator) + 1;
  const out = _malloc(size);
  if (!out) throw new RangeError('no memory for a separator');
  stringToUTF8(separator, out, size);
  return out;
});
EM_JS(void, js_announce, (const char* text), {
  Module.korvanePage.announce(UTF8ToString(text));
});
EM_ASYNC_JS(void, js_show_box, (const char* caption, const char* text), {
  await Module.korvanePage.showBox(UTF8ToString(caption), UTF8ToString(text));
});
// clang-format on

}  // namespace

namespace web {

std::string FieldText(int field) {
  char* text = js_field_text(field);
  std::string result(text);
  std::free(text);
  return result;
}

void SetFieldText(int field, const std::string& text) {
  js_set_field_text(field, text.c_str());
}

void SetButtonCaption(int button, const std::string& caption) {
  js_set_caption(button, caption.c_str());
}

void SetButtonEnabled(int button, bool enabled) {
  js_set_enabled(button, enabled ? 1 : 0);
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
  char* separator = js_separator_of(language.c_str());
  if (separator == nullptr)
    return std::nullopt;
  std::string result(separator);
  std::free(separator);
  return result;
}

void Announce(const std::string& text) {
  js_announce(text.c_str());
}

void ShowBox(const std::string& caption, const std::string& text) {
  js_show_box(caption.c_str(), text.c_str());
}

}  // namespace web

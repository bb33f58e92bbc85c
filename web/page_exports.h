// The page's entry points, which its script calls (web/page/korvane-page.js) and the native fuzz
// harness calls too (fuzz/page_events_fuzz.cpp): declared once, so that a change of one of them
// cannot leave a caller passing what the other side no longer takes. Texts come with their size
// in bytes, a NUL among them kept.
#pragma once

extern "C" {
int korvane_open(const char* programName, const char* query);
void korvane_read_separator(const char* query, int size);
void korvane_field_changed(int field, const char* text, int size);
void korvane_button_clicked(int button);
void korvane_tick();
void korvane_resized(int width, int height);
int korvane_key(int key, int letter, int alt, int ctrl, int meta, int shift, int focused);
void korvane_one_tick();
int korvane_lab_key(int key, int letter, int alt, int ctrl, int meta, int shift, int focused,
                    int inLab, int projecting);
}

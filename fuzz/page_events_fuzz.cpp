// The page's C++ entry points (web/page_main.cpp) built natively over a stand-in for the page
// (native_page/), driven by a sequence of the page's events: the address's query at the start,
// then clicks, keys, typed texts, ticks, resizes, changes of language and answers to the error
// box. A box stays open while later events arrive, as the page's suspended box does, and those
// events go to the entry points as the page sends them then: the page is inert behind the box, so
// no click or typing reaches it, while ticks, resizes, languages and keys still do. After every
// event: the controls show the run's state (one of its four), at most one box is open, and both
// balls stand on the floor of the client area; and the lab can read the run's record and its
// texts.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "harness.h"
#include "page_exports.h"
#include "page_key_codes.h"
#include "page_plot.h"
#include "page_stand_in.h"
#include "run_state.h"
#include "utf8.h"
#include "window_design.h"

namespace korvane::fuzz {

namespace {

const int kStart = control::ControlIndex("btnStart");
const int kReset = control::ControlIndex("btnReset");
const int kPictures[] = {control::ControlIndex("imgB1"), control::ControlIndex("imgB2")};
const int kFields[] = {control::ControlIndex("edtX1"), control::ControlIndex("edtM1"),
                       control::ControlIndex("edtV1"), control::ControlIndex("edtX2"),
                       control::ControlIndex("edtM2"), control::ControlIndex("edtV2")};

// Texts worth typing: the design's, runs that end or overflow, unreadable ones.
const char* const kTexts[] = {"",    "abc", "0",      "1",     "5",     "-5",   "20",
                              "0,5", "1.5", "1E17",   "1E400", "-0,03", "0,1",  "1E-4950",
                              "8",   "x",   "-1E308", "0,295", "2",     "1,5E2"};
// Characters beyond ASCII that the page's fields may hold (typed or pasted; always UTF-8).
const char* const kWide[] = {"\xE2\x88\x92", "\xD9\xAB",     "\xD9\xA1",         "\xC2\xA0",
                             "\xC3\xA9",     "\xEF\xBC\x90", "\xF0\x9F\x98\x80", "\xE2\x80\xAF"};
const char* const kNames[] = {"x1", "m1", "v1", "x2", "m2", "v2", "lang", "X1", "x3"};
const char* const kLanguages[] = {"fr", "en-US", "de-DE", "ar-EG", "not a tag", "fa-IR"};

using korvane::control::Key;

class EventRun {
 public:
  EventRun(const std::uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  void Play() {
    StandInPage& page = Page();
    page.Reset();
    page.whileBoxOpen = [this] { WhileBoxOpen(); };
    const std::string query = Query();
    korvane_read_separator(query.data(), static_cast<int>(query.size()));
    page.focused = korvane_open("korvane.js", query.c_str());
    Check();
    while (!Done()) {
      Event(false);
      Check();
      ReadLab();
    }
  }

 private:
  bool Done() const { return at_ >= bytes_.size(); }
  std::uint8_t Byte() { return Done() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
  template <typename T, std::size_t n>
  T Pick(const T (&table)[n]) {
    return table[Byte() % n];
  }

  // The address's query: up to six pairs, each name from the fields' and a few others, its
  // value printable ASCII as an address holds it (percent escapes, "+", "&" and "=" included).
  std::string Query() {
    std::string query = "?";
    const int pairs = Byte() % 7;
    for (int i = 0; i < pairs; ++i) {
      if (i > 0)
        query += '&';
      query += Pick(kNames);
      query += '=';
      const int length = Byte() % 12;
      for (int c = 0; c < length; ++c)
        query += static_cast<char>(0x21 + (Byte() + 0x3D) % 0x5E);  // ASCII as it is
    }
    return query;
  }

  // A text the user pastes: one of kTexts, or characters of any kind.
  std::string Text() {
    const std::uint8_t kind = Byte();
    if (kind % 2 == 0)
      return kTexts[(kind / 2) % std::size(kTexts)];
    std::string text;
    const int length = Byte() % 10;
    for (int c = 0; c < length; ++c)
      text += Character();
    return text;
  }

  std::string Character() {
    const std::uint8_t b = Byte();
    if (b >= 0x80)
      return kWide[b % std::size(kWide)];
    return std::string(1, static_cast<char>(0x20 + (b + 0x3F) % 0x5F));  // ASCII as it is
  }

  // One event of the page's; while a box is open, only those that reach the page behind it.
  void Event(bool boxOpen) {
    switch (Byte() % 9) {
      case 0:
        if (!boxOpen)
          Click(Byte() % 2 == 0 ? kStart : kReset);
        break;
      case 1:
        KeyDown(boxOpen);
        break;
      case 2:
        if (!boxOpen)
          Type(kFields[Byte() % std::size(kFields)]);
        break;
      case 3:
      case 4: {
        const int ticks = 1 + Byte() % 128;
        for (int i = 0; i < ticks; ++i) {
          korvane_tick();
          Check();
        }
        break;
      }
      case 5: {
        StandInPage& page = Page();
        page.clientWidth = Byte() * 4;
        page.clientHeight = Byte() * 2;
        korvane_resized(page.clientWidth, page.clientHeight);
        break;
      }
      case 6: {
        const std::string query = std::string("?lang=") + Pick(kLanguages);
        korvane_read_separator(query.data(), static_cast<int>(query.size()));
        break;
      }
      case 7:
        answered_ = boxOpen;  // OK
        break;
      case 8:  // Esc: the box's cancel asks the C++ what it does
        Act(korvane_key(korvane::web::KeyCode(Key::kEscape), 0, 0, 0, 0, 0, -1));
        break;
    }
  }

  // A disabled button gives no click; a clicked one takes the focus.
  void Click(int button) {
    StandInPage& page = Page();
    if (!page.enabled.at(static_cast<std::size_t>(button)))
      return;
    page.focused = button;
    korvane_button_clicked(button);
  }

  void Type(int field) {
    StandInPage& page = Page();
    page.focused = field;
    std::string& value = page.values.at(static_cast<std::size_t>(field));
    switch (Byte() % 3) {
      case 0:
        value = Text();  // pasted over the whole text
        break;
      case 1:
        value += Character();
        break;
      case 2:  // Backspace: the last character, if there is one
        if (value.empty())
          return;
        do
          value.pop_back();
        while (!value.empty() && (static_cast<unsigned char>(value.back()) & 0xC0) == 0x80);
        break;
    }
    korvane_field_changed(field, value.data(), static_cast<int>(value.size()));
  }

  // A key goes to the C++ first; what it answers is done, else the browser's own use of it: Enter
  // or Space presses the focused button (the box's OK while a box is open).
  void KeyDown(bool boxOpen) {
    const int key = Byte() % static_cast<int>(std::size(korvane::web::kKeyCodes));
    const int letter = key == korvane::web::KeyCode(Key::kLetter) ? 'A' + Byte() % 26 : 0;
    const std::uint8_t mods = Byte();
    const int focused = boxOpen ? -1 : Page().focused;
    const int action = korvane_key(key, letter, mods & 1, (mods >> 1) & 1, (mods >> 2) & 1,
                                   (mods >> 3) & 1, focused);
    if (action >= korvane::web::kActionStride) {
      Act(action);
      return;
    }
    if (key != korvane::web::KeyCode(Key::kEnter) && key != korvane::web::KeyCode(Key::kSpace))
      return;
    if (boxOpen)
      answered_ = true;
    else if (focused == kStart || focused == kReset)
      Click(focused);
  }

  void Act(int action) {
    using Kind = korvane::web::ActionKind;
    const Kind kind = korvane::web::KindOfAction(action);
    const int index = korvane::web::ControlOfAction(action);
    if (kind == Kind::kClick)
      korvane_button_clicked(index);
    if (kind == Kind::kFocus)
      Page().focused = index;
    if (kind == Kind::kAnswerBox && Page().boxesOpen > 0)
      answered_ = true;
  }

  // The page behind the box goes on until the box is answered (or the events run out: OK).
  void WhileBoxOpen() {
    Check();
    answered_ = false;
    while (!answered_ && !Done()) {
      Event(true);
      Check();
      ReadLab();
    }
    answered_ = false;
  }

  void Check() const {
    const StandInPage& page = Page();
    Check(page.mostBoxesOpen <= 1, "two boxes open at once");
    // The run's state as the page's C++ wrote it, and what the controls show.
    const control::RunLook shown{page.captions.at(static_cast<std::size_t>(kStart)),
                                 page.enabled.at(static_cast<std::size_t>(kStart)),
                                 page.enabled.at(static_cast<std::size_t>(kReset)), page.timerOn};
    Check(page.run && control::LookOf(*page.run) == shown,
          "the controls show another state than the run's");
    for (const int picture : kPictures) {
      Check(page.tops.at(static_cast<std::size_t>(picture)) == page.clientHeight - 100,
            "a ball off the floor");
    }
  }
  // The lab reads the record and its texts once an event, as the page's does once a frame, a box
  // open or not.
  void ReadLab() const {
    const int rows = korvane_run_rows();
    Check(rows >= 0 && (*Page().run != control::RunState::kRunning || rows >= 1),
          "a run going without its record's row 0");
    korvane_run_numbers(rows > 0 ? rows - 1 : 0, 1);
    // The plot's frame: all the rows, none beyond them.
    const int* frame = korvane_plot_frame(0);
    Check(frame[3] == rows && frame[2] >= 0 && frame[2] <= rows, "a plot not on the record's rows");
    const std::string_view plotted(korvane_plot_texts(),
                                   static_cast<std::size_t>(korvane_plot_texts_size()));
    Check(WellFormedUtf8(plotted) == plotted, "a plot text that is not well-formed UTF-8");
    for (const char* (*text)() : {korvane_lab_clock, korvane_lab_table}) {
      const char* at = text();
      const std::string_view given(at, static_cast<std::size_t>(korvane_lab_text_size()));
      Check(WellFormedUtf8(given) == given, "a lab text that is not well-formed UTF-8");
    }
  }
  void Check(bool ok, std::string_view what) const { fuzz::Check(ok, what, bytes_); }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool answered_ = false;
};

}  // namespace

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::fuzz::EventRun(data, size).Play();
  return 0;
}

// Writes the page's client area as HTML, from the window's design table: every control's element
// with its design place, size, text and font, and the pictures where the window opens them
// (placed by the run control itself, as FormCreate and FormResize place them). Run at build time,
// so the first frame the browser paints is already right, before any script has run.
//   page_markup > client-area.html
#include <cstdio>
#include <string>

#include "decimal_separator.h"
#include "error_trap.h"
#include "front_end_parts.h"
#include "keyboard.h"
#include "run_control.h"
#include "window_design.h"

namespace {

using korvane::control::ControlDesign;
using korvane::control::ControlKind;
using korvane::control::Event;
using korvane::control::kControls;
using korvane::control::kWindow;

// The page's client area is the window's whole design size: the browser draws no frame.
constexpr int kClientWidth = kWindow.outerWidth, kClientHeight = kWindow.outerHeight;

struct OpeningField : korvane::control::TextField {
  explicit OpeningField(std::string t) : text(std::move(t)) {}
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  void OnChange(Event) override {}
  std::string text;
};
struct OpeningButton : korvane::control::Button {
  std::string Caption() const override { return ""; }
  void SetCaption(const std::string&) override {}
  bool Enabled() const override { return false; }
  void SetEnabled(bool) override {}
  void OnClick(Event) override {}
};
struct OpeningPicture : korvane::control::Picture {
  int Left() const override { return left; }
  int Top() const override { return top; }
  int Width() const override { return 100; }
  int Height() const override { return 100; }
  void SetLeft(int l) override { left = l; }
  void SetTop(int t) override { top = t; }
  int left = 0, top = 0;
};
struct OpeningTimer : korvane::control::Timer {
  bool Start() override { return false; }
  void Stop() override {}
  bool Active() const override { return false; }
  void OnTick(Event) override {}
};
struct OpeningClient : korvane::control::Client {
  int Width() const override { return kClientWidth; }
  int Height() const override { return kClientHeight; }
  void OnResize(Event event) override { resized = std::move(event); }
  Event resized;
};
struct Silent : korvane::control::Announcer {
  void Announce(const std::string&) override {}
};
struct NoBox : korvane::control::ErrorBox {
  void Show(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    failed = true;
  }
  bool failed = false;
};

std::string TextOf(const char* name) {
  return korvane::control::ControlNamed(name)->text;
}

// Where the run control puts both pictures when the window opens.
struct OpeningPlaces {
  OpeningPicture ball1, ball2;
  bool failed = false;
};
OpeningPlaces PlacePictures() {
  korvane::SetDecimalSeparator(U",");  // the design texts' separator
  OpeningField x1(TextOf("edtX1")), m1(TextOf("edtM1")), v1(TextOf("edtV1")), v2(TextOf("edtV2")),
      x2(TextOf("edtX2")), m2(TextOf("edtM2"));
  OpeningButton start, reset;
  OpeningTimer timer;
  OpeningClient client;
  NoBox box;
  Silent announcer;
  korvane::TBouleState state;
  korvane::control::ErrorTrap trap(box, "korvane");
  OpeningPlaces places;
  korvane::control::RunControl control(
      {x1, m1, v1, v2, x2, m2, start, reset, places.ball1, places.ball2, timer, client, announcer},
      state, trap);
  client.resized();  // the window is shown at its size
  places.failed = box.failed;
  return places;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Px(int value) {
  return std::to_string(value) + "px";
}

// A caption with its mnemonic letter underlined ("&Start" -> "<u>S</u>tart").
std::string CaptionMarkup(const std::string& caption) {
  const korvane::control::CaptionParts parts = korvane::control::SplitCaption(caption);
  if (parts.mnemonic.empty())
    return Escaped(parts.before);
  return Escaped(parts.before) + "<u>" + Escaped(parts.mnemonic) + "</u>" + Escaped(parts.after);
}

// Stacked in creation order, which is the drawing order, whatever the order of the markup.
std::string Place(int left, int top, int index) {
  return "left:" + Px(left) + ";top:" + Px(top) + ";z-index:" + std::to_string(index);
}

// The keyboard a phone opens for a field. Masses are never negative: the decimal pad (digits
// and the separator) is all they need. The other fields take a minus sign, which the decimal and
// numeric pads of iOS lack: the text keyboard, whose number layer has it with both separators,
// and none of its corrections.
std::string KeyboardOf(const ControlDesign& c) {
  const bool mass = std::string(c.name).starts_with("edtM");
  return std::string("inputmode=\"") + (mass ? "decimal" : "text") +
         "\" autocapitalize=\"off\" autocorrect=\"off\"";
}

// A picture stands at the client area's corner, moved to its place by a transform, as the page
// moves it on every tick (korvane-page.js).
std::string Moved(int left, int top, int index) {
  return "transform:translate(" + Px(left) + ", " + Px(top) + ");z-index:" + std::to_string(index);
}

std::string Element(const ControlDesign& c, int index, const OpeningPlaces& places) {
  const std::string id =
      std::string("id=\"") + c.name + "\" data-control=\"" + std::to_string(index) + "\"";
  switch (c.kind) {
    case ControlKind::kLabel:
      return "<div " + id + " class=\"label\" style=\"" + Place(c.left, c.top, index) +
             ";font-size:" + Px(c.fontHeight) + ";line-height:" + Px(c.height) + "\">" +
             Escaped(c.text) + "</div>";
    case ControlKind::kPicture: {
      const OpeningPicture& p = std::string(c.name) == "imgB1" ? places.ball1 : places.ball2;
      return "<img " + id + " class=\"picture\" src=\"" + c.text + ".png\" alt=\"" +
             Escaped(c.accessibleName) + "\" draggable=\"false\" width=\"" +
             std::to_string(c.width) + "\" height=\"" + std::to_string(c.height) + "\" style=\"" +
             Moved(p.left, p.top, index) + "\">";
    }
    case ControlKind::kEdit:
      return "<input " + id + " class=\"edit\" " + KeyboardOf(c) + " value=\"" + Escaped(c.text) +
             "\" aria-label=\"" + Escaped(c.accessibleName) + "\" aria-describedby=\"" +
             c.unitLabel + "\" autocomplete=\"off\" spellcheck=\"false\" style=\"" +
             Place(c.left, c.top, index) + ";width:" + Px(c.width) + ";height:" + Px(c.height) +
             "\">";
    case ControlKind::kButton: {
      const char32_t mnemonic = korvane::control::MnemonicOf(c.text);
      const std::string shortcut = mnemonic ? " aria-keyshortcuts=\"Alt+" +
                                                  std::string(1, static_cast<char>(mnemonic)) + "\""
                                            : "";
      return "<button " + id + " class=\"button\" type=\"button\" data-caption=\"" +
             Escaped(c.text) + "\"" + shortcut + (c.enabled ? "" : " disabled") + " style=\"" +
             Place(c.left, c.top, index) + ";width:" + Px(c.width) + ";height:" + Px(c.height) +
             ";font-size:" + Px(c.fontHeight) + "\">" + CaptionMarkup(c.text) + "</button>";
    }
    case ControlKind::kTimer:
      return "";  // no element: the page's interval timer
  }
  return "";
}

}  // namespace

int main() {
  const OpeningPlaces places = PlacePictures();
  if (places.failed)
    return 1;
  // The window itself: a keyboard user is left there when a focused button is disabled, where
  // the buttons' letters work, as on the desktop.
  std::string html = std::string("<div id=\"frmMain\" role=\"group\" aria-label=\"") +
                     Escaped(kWindow.caption) +
                     "\" tabindex=\"-1\" style=\"width:" + Px(kClientWidth) +
                     ";height:" + Px(kClientHeight) + "\">\n";
  for (const char* name : korvane::control::kReadingOrder) {
    const int index = korvane::control::ControlIndex(name);
    html += "  " + Element(kControls[index], index, places) + "\n";
  }
  html += "</div>\n";
  std::fputs(html.c_str(), stdout);
  return 0;
}

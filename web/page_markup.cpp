// Writes the page's client area as HTML, from the window's design table: every control's element
// with its design place, size, text and font, and the pictures where the window opens them
// (placed by the run control itself, as FormCreate and FormResize place them). Run at build time,
// so the first frame the browser paints is already right, before any script has run.
// It also writes the design's values that the page's stylesheet and scripts use.
#include <cstdio>
#include <string>
#include <utility>

#include "decimal_separator.h"
#include "error_trap.h"
#include "front_end_parts.h"
#include "keyboard.h"
#include "lab_keyboard.h"
#include "lab_markup.h"
#include "plain_parts.h"
#include "run_control.h"
#include "window_design.h"
#include "window_parts.h"

namespace {

using korvane::control::ControlDesign;
using korvane::control::ControlKind;
using korvane::control::kControls;
using korvane::control::kWindow;
using korvane::control::PlainButton;
using korvane::control::PlainField;
using korvane::control::PlainPicture;

// The page's client area is the window's whole design size: the browser draws no frame.
constexpr int kClientWidth = kWindow.outerWidth, kClientHeight = kWindow.outerHeight;

struct NoBox : korvane::control::ErrorBox {
  void Show(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    failed = true;
  }
  bool failed = false;
};

// The window's controls where the run control leaves them when the window opens.
using OpeningControls = korvane::control::WindowControls<PlainField, PlainButton, PlainPicture,
                                                         korvane::control::PlainTimer>;
struct Opening : OpeningControls {
  Opening() : OpeningControls(korvane::control::kFromDesign) {}
  bool failed = false;
};

// Where the run control puts both pictures when the window opens.
Opening Open() {
  korvane::SetDecimalSeparator(U",");  // the design texts' separator
  Opening opening;
  korvane::control::PlainClient client;
  NoBox box;
  korvane::control::PlainAnnouncer announcer;
  korvane::TBouleState state;
  korvane::control::ErrorTrap trap(box, "korvane");
  korvane::control::RunControl control({{opening}, client, announcer}, state, trap);
  client.Resize(kClientWidth, kClientHeight);  // the window is shown at its size
  opening.failed = box.failed;
  return opening;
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

std::string Element(const ControlDesign& c, int index, const Opening& opening) {
  const std::string id =
      std::string("id=\"") + c.name + "\" data-control=\"" + std::to_string(index) + "\"";
  switch (c.kind) {
    case ControlKind::kLabel:
      return "<div " + id + " class=\"label\" style=\"" + Place(c.left, c.top, index) +
             ";font-size:" + Px(c.fontHeight) + ";line-height:" + Px(c.height) + "\">" +
             Escaped(c.text) + "</div>";
    case ControlKind::kPicture: {
      const PlainPicture& p = std::string(c.name) == "imgB1" ? opening.imgB1 : opening.imgB2;
      return "<img " + id + " class=\"picture\" src=\"" + c.text + ".png\" alt=\"" +
             Escaped(c.accessibleName) + "\" draggable=\"false\" width=\"" +
             std::to_string(c.width) + "\" height=\"" + std::to_string(c.height) + "\" style=\"" +
             Moved(p.Left(), p.Top(), index) + "\">";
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

// The client area's markup.
int WriteClientArea() {
  const Opening opening = Open();
  if (opening.failed)
    return 1;
  // The window itself: a keyboard user is left there when a focused button is disabled, where
  // the buttons' letters work, as on the desktop.
  std::string html = std::string("<div id=\"") + kWindow.name + "\" role=\"group\" aria-label=\"" +
                     Escaped(kWindow.caption) +
                     "\" tabindex=\"-1\" style=\"width:" + Px(kClientWidth) +
                     ";height:" + Px(kClientHeight) + "\">\n";
  for (const char* name : korvane::control::kReadingOrder) {
    const int index = korvane::control::ControlIndex(name);
    html += "  " + Element(kControls[index], index, opening) + "\n";
  }
  html += "</div>\n";
  std::fputs(html.c_str(), stdout);
  return 0;
}

// The design's values that the page's other files use, one a line: the name the build replaces
// ("@TICK_MS@"), a space, its value as that file writes it.
int WriteValues() {
  int boldFontHeight = 0;  // the face the labels are drawn in
  std::string buttons, enabledButtons;
  for (const ControlDesign& c : kControls) {
    if (c.bold && !boldFontHeight)
      boldFontHeight = c.fontHeight;
    if (c.kind != ControlKind::kButton)
      continue;
    buttons += (buttons.empty() ? "'" : ", '") + std::string(c.name) + "'";
    if (c.enabled)
      enabledButtons += (enabledButtons.empty() ? "#" : ", #") + std::string(c.name);
  }
  const std::pair<const char*, std::string> values[] = {
      {"WINDOW_NAME", kWindow.name},
      {"WINDOW_CAPTION", Escaped(kWindow.caption)},
      {"FONT_HEIGHT", std::to_string(kWindow.fontHeight)},
      {"BOLD_FONT_HEIGHT", std::to_string(boldFontHeight)},
      {"CLIENT_HEIGHT", std::to_string(kClientHeight)},
      {"TICK_MS", std::to_string(kWindow.timerInterval)},
      {"BUTTONS", buttons},                 // a list of strings in a script
      {"ENABLED_BUTTONS", enabledButtons},  // a selector
      {"LAB_KEY", korvane::control::kLabKeyName},
      {"LAB_SPEEDS", korvane::web::LabSpeedsMarkup()},
      {"LAB_RUNS", korvane::web::ReadyMadeRunsMarkup()},
  };
  for (const auto& [name, value] : values)
    std::printf("@%s@ %s\n", name, value.c_str());
  return 0;
}

}  // namespace

//   page_markup          the client area
//   page_markup values   the design's other values
int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "values")
    return WriteValues();
  return WriteClientArea();
}

// The window's design, once for both front ends: the window itself, its 23 controls with their
// names, kinds, places, sizes, texts and fonts, and the tab order. The Qt window is built from it
// and the page's markup is generated from it, so the two cannot drift apart.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace korvane::control {

enum class ControlKind { kLabel, kEdit, kButton, kPicture, kTimer };

struct ControlDesign {
  const char* name;  // the control's name in the window ("edtX1", "Label10")
  ControlKind kind;
  int left, top;      // in the client area, in pixels
  int width, height;  // labels take their text's size in their font; these are the design's
  // A label's text, a field's opening text, a button's caption ("&" before the mnemonic), a
  // picture's bitmap ("ball1").
  const char* text;
  int fontHeight;  // character height in pixels; 0 for the window's default font
  bool bold;
  bool enabled;
  // What a screen reader calls a field or a picture, and the label holding a field's unit; empty
  // where the control's own text says it.
  const char* accessibleName;
  const char* unitLabel;
};

struct WindowDesign {
  const char* caption;
  int left, top;                // on the screen at start
  int outerWidth, outerHeight;  // the frame included
  int fontHeight;               // the default font's character height
  int timerInterval;            // ms
};

inline constexpr WindowDesign kWindow{"Korvane (II)", 192, 107, 719, 268, 11, 10};

// In creation order, which is the drawing order: each control is drawn over those before it, and
// the fields and buttons, which come last, cover every picture and label.
inline constexpr ControlDesign kControls[] = {
    {"Label1", ControlKind::kLabel, 16, 16, 70, 20, "Position:", 16, true, true, "", ""},
    {"Label2", ControlKind::kLabel, 16, 48, 67, 20, "Masses:", 16, true, true, "", ""},
    {"Label3", ControlKind::kLabel, 16, 80, 66, 20, "Vitesse:", 16, true, true, "", ""},
    {"Label4", ControlKind::kLabel, 112, 16, 22, 16, "X1:", 13, true, true, "", ""},
    {"Label5", ControlKind::kLabel, 112, 48, 25, 16, "M1:", 13, true, true, "", ""},
    {"Label6", ControlKind::kLabel, 112, 80, 23, 16, "V1:", 13, true, true, "", ""},
    {"Label7", ControlKind::kLabel, 208, 16, 22, 16, "X2:", 13, true, true, "", ""},
    {"Label8", ControlKind::kLabel, 208, 48, 25, 16, "M2:", 13, true, true, "", ""},
    {"Label9", ControlKind::kLabel, 208, 80, 23, 16, "V2:", 13, true, true, "", ""},
    {"imgB1", ControlKind::kPicture, 0, 136, 100, 100, "ball1", 0, false, true, "Boule 1", ""},
    {"imgB2", ControlKind::kPicture, 120, 136, 100, 100, "ball2", 0, false, true, "Boule 2", ""},
    {"Label10", ControlKind::kLabel, 296, 16, 34, 16, "en m", 13, true, true, "", ""},
    {"Label11", ControlKind::kLabel, 296, 48, 39, 16, "en kg", 13, true, true, "", ""},
    {"Label12", ControlKind::kLabel, 296, 80, 47, 16, "en m/s", 13, true, true, "", ""},
    {"edtX1", ControlKind::kEdit, 136, 16, 50, 21, "1", 0, false, true, "Position X1", "Label10"},
    {"edtM1", ControlKind::kEdit, 136, 48, 50, 21, "5", 0, false, true, "Masse M1", "Label11"},
    {"edtV1", ControlKind::kEdit, 136, 80, 50, 21, "0,1", 0, false, true, "Vitesse V1", "Label12"},
    {"edtV2", ControlKind::kEdit, 232, 80, 50, 21, "-0,03", 0, false, true, "Vitesse V2",
     "Label12"},
    {"edtX2", ControlKind::kEdit, 232, 16, 50, 21, "5", 0, false, true, "Position X2", "Label10"},
    {"edtM2", ControlKind::kEdit, 232, 48, 50, 21, "8", 0, false, true, "Masse M2", "Label11"},
    {"btnStart", ControlKind::kButton, 352, 16, 313, 33, "&Start", 19, false, true, "", ""},
    {"btnReset", ControlKind::kButton, 352, 56, 313, 33, "&Reset", 19, false, false, "", ""},
    {"tmBoule", ControlKind::kTimer, 0, 0, 0, 0, "", 0, false, false, "", ""},
};

// Column by column: X1, M1, V1, X2, M2, V2, then the buttons. Tab and Shift+Tab wrap around.
inline constexpr const char* kTabOrder[] = {"edtX1", "edtM1", "edtV1",    "edtX2",
                                            "edtM2", "edtV2", "btnStart", "btnReset"};

// The order a screen reader reads the controls in, which is how the eye reads them: column by
// column, each field after its label, then the units, the buttons and the pictures. It agrees
// with the tab order. The page writes its markup in this order and keeps the drawing order
// (creation order) by stacking.
inline constexpr const char* kReadingOrder[] = {
    "Label1",  "Label2",  "Label3",   "Label4",   "edtX1", "Label5", "edtM1", "Label6",
    "edtV1",   "Label7",  "edtX2",    "Label8",   "edtM2", "Label9", "edtV2", "Label10",
    "Label11", "Label12", "btnStart", "btnReset", "imgB1", "imgB2"};

// The window opens with the keyboard focus in this field, its whole text selected.
inline constexpr const char* kOpeningFocus = "edtX1";

// The control of that name; nothing for a name the window does not have.
std::optional<ControlDesign> ControlNamed(std::string_view name);

// Its place in kControls; -1 for a name the window does not have.
int ControlIndex(std::string_view name);

}  // namespace korvane::control

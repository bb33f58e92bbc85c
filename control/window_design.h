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
  int left = 0, top = 0;      // in the client area, in pixels
  int width = 0, height = 0;  // labels take their text's size in their font; these are the design's
  // A label's text, a field's opening text, a button's caption ("&" before the mnemonic), a
  // picture's bitmap ("ball1").
  const char* text = "";
  int fontHeight = 0;  // character height in pixels; 0 for the window's default font
  bool bold = false;
  bool enabled = true;
  // What a screen reader calls a field or a picture, and the label holding a field's unit; empty
  // where the control's own text says it.
  const char* accessibleName = "";
  const char* unitLabel = "";
};

struct WindowDesign {
  const char* name;  // the window's own name, as a control's ("frmMain")
  const char* caption;
  int left, top;                // on the screen at start
  int outerWidth, outerHeight;  // the frame included
  int fontHeight;               // the default font's character height
  int timerInterval;            // ms
};

inline constexpr WindowDesign kWindow{.name = "frmMain",
                                      .caption = "Korvane (II)",
                                      .left = 192,
                                      .top = 107,
                                      .outerWidth = 719,
                                      .outerHeight = 268,
                                      .fontHeight = 11,
                                      .timerInterval = 10};

// In creation order, which is the drawing order: each control is drawn over those before it, and
// the fields and buttons, which come last, cover every picture and label.
// Each row: the control; its place and size; its text, font and the rest.
// clang-format off
inline constexpr ControlDesign kControls[] = {
    {.name = "Label1", .kind = ControlKind::kLabel,
     .left = 16, .top = 16, .width = 70, .height = 20,
     .text = "Position:", .fontHeight = 16, .bold = true},
    {.name = "Label2", .kind = ControlKind::kLabel,
     .left = 16, .top = 48, .width = 67, .height = 20,
     .text = "Masses:", .fontHeight = 16, .bold = true},
    {.name = "Label3", .kind = ControlKind::kLabel,
     .left = 16, .top = 80, .width = 66, .height = 20,
     .text = "Vitesse:", .fontHeight = 16, .bold = true},
    {.name = "Label4", .kind = ControlKind::kLabel,
     .left = 112, .top = 16, .width = 22, .height = 16,
     .text = "X1:", .fontHeight = 13, .bold = true},
    {.name = "Label5", .kind = ControlKind::kLabel,
     .left = 112, .top = 48, .width = 25, .height = 16,
     .text = "M1:", .fontHeight = 13, .bold = true},
    {.name = "Label6", .kind = ControlKind::kLabel,
     .left = 112, .top = 80, .width = 23, .height = 16,
     .text = "V1:", .fontHeight = 13, .bold = true},
    {.name = "Label7", .kind = ControlKind::kLabel,
     .left = 208, .top = 16, .width = 22, .height = 16,
     .text = "X2:", .fontHeight = 13, .bold = true},
    {.name = "Label8", .kind = ControlKind::kLabel,
     .left = 208, .top = 48, .width = 25, .height = 16,
     .text = "M2:", .fontHeight = 13, .bold = true},
    {.name = "Label9", .kind = ControlKind::kLabel,
     .left = 208, .top = 80, .width = 23, .height = 16,
     .text = "V2:", .fontHeight = 13, .bold = true},
    {.name = "imgB1", .kind = ControlKind::kPicture,
     .left = 0, .top = 136, .width = 100, .height = 100,
     .text = "ball1", .accessibleName = "Boule 1"},
    {.name = "imgB2", .kind = ControlKind::kPicture,
     .left = 120, .top = 136, .width = 100, .height = 100,
     .text = "ball2", .accessibleName = "Boule 2"},
    {.name = "Label10", .kind = ControlKind::kLabel,
     .left = 296, .top = 16, .width = 34, .height = 16,
     .text = "en m", .fontHeight = 13, .bold = true},
    {.name = "Label11", .kind = ControlKind::kLabel,
     .left = 296, .top = 48, .width = 39, .height = 16,
     .text = "en kg", .fontHeight = 13, .bold = true},
    {.name = "Label12", .kind = ControlKind::kLabel,
     .left = 296, .top = 80, .width = 47, .height = 16,
     .text = "en m/s", .fontHeight = 13, .bold = true},
    {.name = "edtX1", .kind = ControlKind::kEdit,
     .left = 136, .top = 16, .width = 50, .height = 21,
     .text = "1", .accessibleName = "Position X1", .unitLabel = "Label10"},
    {.name = "edtM1", .kind = ControlKind::kEdit,
     .left = 136, .top = 48, .width = 50, .height = 21,
     .text = "5", .accessibleName = "Masse M1", .unitLabel = "Label11"},
    {.name = "edtV1", .kind = ControlKind::kEdit,
     .left = 136, .top = 80, .width = 50, .height = 21,
     .text = "0,1", .accessibleName = "Vitesse V1", .unitLabel = "Label12"},
    {.name = "edtV2", .kind = ControlKind::kEdit,
     .left = 232, .top = 80, .width = 50, .height = 21,
     .text = "-0,03", .accessibleName = "Vitesse V2", .unitLabel = "Label12"},
    {.name = "edtX2", .kind = ControlKind::kEdit,
     .left = 232, .top = 16, .width = 50, .height = 21,
     .text = "5", .accessibleName = "Position X2", .unitLabel = "Label10"},
    {.name = "edtM2", .kind = ControlKind::kEdit,
     .left = 232, .top = 48, .width = 50, .height = 21,
     .text = "8", .accessibleName = "Masse M2", .unitLabel = "Label11"},
    {.name = "btnStart", .kind = ControlKind::kButton,
     .left = 352, .top = 16, .width = 313, .height = 33,
     .text = "&Start", .fontHeight = 19},
    {.name = "btnReset", .kind = ControlKind::kButton,
     .left = 352, .top = 56, .width = 313, .height = 33,
     .text = "&Reset", .fontHeight = 19, .enabled = false},
    {.name = "tmBoule", .kind = ControlKind::kTimer},
};
// clang-format on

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

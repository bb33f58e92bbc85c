// The window's controls that the run control drives, named once for every front end: the Qt
// window, the page, the page's markup program and the tests each hold them as their own kind of
// part, made from the design table's row of each name, and hand them to the run control as
// front-end parts.
#pragma once

#include <string_view>
#include <type_traits>

#include "window_design.h"

namespace korvane::control {

template <typename Field, typename Button, typename Picture, typename Timer>
struct WindowControls {
  WindowControls() = default;  // every part empty: pointers to widgets not created yet

  // Each part is make(std::type_identity<its type>(), its name).
  template <typename Make>
  requires std::is_invocable_v<Make&, std::type_identity<Field>, std::string_view>
  explicit WindowControls(Make&& make)
      : edtX1(make(std::type_identity<Field>(), "edtX1")),
        edtM1(make(std::type_identity<Field>(), "edtM1")),
        edtV1(make(std::type_identity<Field>(), "edtV1")),
        edtV2(make(std::type_identity<Field>(), "edtV2")),
        edtX2(make(std::type_identity<Field>(), "edtX2")),
        edtM2(make(std::type_identity<Field>(), "edtM2")),
        btnStart(make(std::type_identity<Button>(), "btnStart")),
        btnReset(make(std::type_identity<Button>(), "btnReset")),
        imgB1(make(std::type_identity<Picture>(), "imgB1")),
        imgB2(make(std::type_identity<Picture>(), "imgB2")),
        tmBoule(make(std::type_identity<Timer>(), "tmBoule")) {}

  // Each part made from, or bound to, the other's part of the same name: a window's widgets
  // wrapped as front-end parts, a front end's own parts as the run control sees them.
  template <typename F, typename B, typename P, typename T>
  WindowControls(WindowControls<F, B, P, T>& other)
      : edtX1(other.edtX1),
        edtM1(other.edtM1),
        edtV1(other.edtV1),
        edtV2(other.edtV2),
        edtX2(other.edtX2),
        edtM2(other.edtM2),
        btnStart(other.btnStart),
        btnReset(other.btnReset),
        imgB1(other.imgB1),
        imgB2(other.imgB2),
        tmBoule(other.tmBoule) {}

  // visit(name, field) for each edit field, in creation order.
  template <typename Visit>
  void ForEachField(Visit&& visit) const {
    EachField(*this, visit);
  }
  template <typename Visit>
  void ForEachField(Visit&& visit) {
    EachField(*this, visit);
  }

  // visit(name, button) for each button, in creation order.
  template <typename Visit>
  void ForEachButton(Visit&& visit) {
    visit("btnStart", btnStart);
    visit("btnReset", btnReset);
  }

  // In creation order, as the design table has them.
  Field edtX1, edtM1, edtV1, edtV2, edtX2, edtM2;
  Button btnStart, btnReset;
  Picture imgB1, imgB2;
  Timer tmBoule;

 private:
  template <typename Self, typename Visit>
  static void EachField(Self& self, Visit& visit) {
    visit("edtX1", self.edtX1);
    visit("edtM1", self.edtM1);
    visit("edtV1", self.edtV1);
    visit("edtV2", self.edtV2);
    visit("edtX2", self.edtX2);
    visit("edtM2", self.edtM2);
  }
};

// Makes each part from its row of the design table, or from nothing where its type takes no row.
inline constexpr auto kFromDesign = []<typename Part>(std::type_identity<Part>,
                                                      std::string_view name) {
  if constexpr (std::is_constructible_v<Part, const ControlDesign&>)
    return Part(*ControlNamed(name));
  else
    return Part();
};

// The label controls, which no handler drives, by their names in the window.
template <typename Label>
struct WindowLabels {
  WindowLabels() = default;

  // Each label is make(its name).
  template <typename Make>
  requires std::is_invocable_v<Make&, std::string_view>
  explicit WindowLabels(Make&& make)
      : Label1(make("Label1")),
        Label2(make("Label2")),
        Label3(make("Label3")),
        Label4(make("Label4")),
        Label5(make("Label5")),
        Label6(make("Label6")),
        Label7(make("Label7")),
        Label8(make("Label8")),
        Label9(make("Label9")),
        Label10(make("Label10")),
        Label11(make("Label11")),
        Label12(make("Label12")) {}

  Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
  Label Label10, Label11, Label12;
};

}  // namespace korvane::control

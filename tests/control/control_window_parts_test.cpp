// The window's parts, named once: each is made from the design table's row of its own name, of
// the kind its place holds, and together they are every control of the table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "window_design.h"
#include "window_parts.h"

namespace {

using korvane::control::ControlKind;
using korvane::control::ControlNamed;
using korvane::control::kControls;

// A part that only keeps the name it was made with, and the kind of place it stands in.
template <ControlKind Kind>
struct Slot {
  std::string name;
};

// Makes each part, checking that its name is a control of the table of its place's kind.
struct MakeChecked {
  std::set<std::string>* made;
  template <ControlKind Kind>
  Slot<Kind> operator()(std::type_identity<Slot<Kind>>, std::string_view name) const {
    const auto row = ControlNamed(name);
    EXPECT_TRUE(row && row->kind == Kind) << name;
    made->insert(std::string(name));
    return {std::string(name)};
  }
  Slot<ControlKind::kLabel> operator()(std::string_view name) const {
    return (*this)(std::type_identity<Slot<ControlKind::kLabel>>(), name);
  }
};

TEST(WindowParts, AreEveryControlOfTheDesignTableEachOfItsKind) {
  std::set<std::string> made;
  const korvane::control::WindowControls<Slot<ControlKind::kEdit>, Slot<ControlKind::kButton>,
                                         Slot<ControlKind::kPicture>, Slot<ControlKind::kTimer>>
      controls(MakeChecked{&made});
  const korvane::control::WindowLabels<Slot<ControlKind::kLabel>> labels(MakeChecked{&made});
  std::set<std::string> table;
  for (const auto& row : kControls)
    table.insert(row.name);
  EXPECT_EQ(made, table);
  // A part made from its row keeps that row's name.
  EXPECT_EQ(controls.btnReset.name, "btnReset");
  EXPECT_EQ(labels.Label12.name, "Label12");
}

}  // namespace

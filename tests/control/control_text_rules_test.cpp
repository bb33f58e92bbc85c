// The error box's text and the application's title.
#include <gtest/gtest.h>

#include "application_title.h"
#include "error_trap.h"

namespace {

using korvane::control::BoxText;
using korvane::control::TitleFromProgramPath;

TEST(ErrorBox, AddsADotOnlyAfterACharacterSortingAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"Already ends.", "Already ends."},
      {"Ends in a comma,", "Ends in a comma,"},  // ',' sorts before '.'
      {"Ends in a slash/", "Ends in a slash/."},
      {"Ends in a space ", "Ends in a space "},
      {"Ends in an \u00e9", "Ends in an \u00e9."},  // beyond ASCII: after '.'
      {"", ""},
  };
  for (auto [message, shown] : cases) {
    EXPECT_EQ(BoxText(message), shown) << message;
  }
}

TEST(ApplicationTitle, FileNameCutAtItsFirstDotWithLaterLettersLoweredAndTheFirstKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/korvane", "korvane"},
      {"/usr/bin/Korvane", "Korvane"},
      {"/opt/x/KORVANE.bin", "Korvane"},
      {"/opt/x/KORVANE.EXE", "Korvane"},
      {"build/app/korvane.debug.bin", "korvane"},
      {"C:\\Programs\\MyApp.exe", "Myapp"},
      {"/tmp/.hidden", ""},
      {"./x", "x"},
      {"korvane", "korvane"},
      {"/usr/bin/\u00c9LAN", "\u00c9lan"},                      // letters beyond ASCII too
      {"/usr/bin/\u0141\u00d3D\u0179", "\u0141\u00f3d\u017a"},  // Latin Extended-A pairs
      {"/usr/bin/\u0394\u0395\u039b\u03a4\u0391", "\u0394\u03b5\u03bb\u03c4\u03b1"},
      {"/usr/bin/\u041c\u0418\u0420", "\u041c\u0438\u0440"},
      {"/usr/bin/a1-B_C", "a1-b_c"},
      {"/usr/bin/\xff"
       "AB",
       "\ufffd"
       "ab"},  // a byte that starts no character: one U+FFFD
  };
  for (auto [path, title] : cases) {
    EXPECT_EQ(TitleFromProgramPath(path), title) << path;
  }
}

}  // namespace

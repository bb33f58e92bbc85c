// The error box's text and the application's title.
#include <gtest/gtest.h>

#include "application_title.h"
#include "error_box.h"

namespace {

TEST(ErrorBox, AddsADotOnlyAfterACharacterSortingAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"Already ends.", "Already ends."},
      {"Ends in a comma,", "Ends in a comma,"},   // ',' sorts before '.'
      {"Ends in a slash/", "Ends in a slash/."},  // '/' sorts after '.'
      {"Ends in a space ", "Ends in a space "},
      {"", ""},
  };
  for (auto [message, shown] : cases) {
    EXPECT_EQ(ui::BoxText(QString::fromUtf8(message)).toStdString(), shown) << message;
  }
}

TEST(ApplicationTitle, FileNameCutAtItsFirstDotWithLaterLettersLoweredAndTheFirstKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/korvane", "korvane"},
      {"/usr/bin/Korvane", "Korvane"},
      {"/opt/x/KORVANE.bin", "Korvane"},
      {"/opt/x/KORVANE.EXE", "Korvane"},
      {"build/app/korvane.debug.bin", "korvane"},
      {"C:/Programs/MyApp.exe", "Myapp"},
      {"/tmp/.hidden", ""},
      {"./x", "x"},
      {"/usr/bin/\u00c9LAN", "\u00c9lan"},  // letters beyond ASCII too
  };
  for (auto [path, title] : cases) {
    EXPECT_EQ(ui::TitleFromProgramPath(QString::fromUtf8(path)).toStdString(), title) << path;
  }
}

}  // namespace

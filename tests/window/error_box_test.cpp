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

TEST(ApplicationTitle, FileNameCutAtItsFirstDotWithLaterLettersLowered) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/korvane", "Korvane"},
      {"/opt/x/KORVANE.EXE", "Korvane"},
      {"build/app/korvane.debug.bin", "Korvane"},
      {"C:/Programs/MyApp.exe", "Myapp"},
      {"/tmp/.hidden", ""},
      {"./x", "X"},
  };
  for (auto [path, title] : cases) {
    EXPECT_EQ(ui::TitleFromProgramPath(QString::fromUtf8(path)).toStdString(), title) << path;
  }
}

}  // namespace

// GoogleTest main for the window tests: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Headless even when started by hand or for test discovery.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's texts are written with a decimal comma: run every test in a comma locale,
  // whatever the machine's own setting (tests that need another separator set it themselves).
  qputenv("LC_ALL", "");
  qputenv("LC_NUMERIC", "fr_FR.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The program: its own options, the application object, the one window, and the message loop
// until it closes.
#include <QApplication>

#include "UMain.h"
#include "command_line.h"
#include "csv_mode.h"
#include "display_guard.h"
#include "window_icon.h"

int main(int argc, char* argv[]) {
  // --help and --version answer without a display, so before Qt looks for one.
  if (const std::optional<int> status = korvane::app::AnswerInformationOption(argc, argv))
    return *status;
  // So does --csv, the run's record on standard output: it never builds the application object.
  if (const auto csv = korvane::app::ReadCsvOptions(argc, argv)) {
    if (const int* status = std::get_if<int>(&*csv))
      return *status;
    return korvane::app::WriteRunRecord(std::get<korvane::app::CsvRequest>(*csv));
  }
  // So is an argument that nobody takes: a usage error whatever the window system.
  if (const std::optional<int> status = korvane::app::RefuseUnknownArguments(argc, argv))
    return *status;
  korvane::app::DisplayGuard display_guard;
  // Reads Qt's own options (-platform, -display, -style, ...).
  QApplication application(argc, argv);
  display_guard.Release();
  // The installed desktop file's name: docks and Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
  korvane::ui::SetWindowIcon();
  if (const std::optional<int> status = korvane::app::RefuseScreenItCannotDrawOn())
    return *status;
  TfrmMain window;
  window.show();
  return QApplication::exec();
}

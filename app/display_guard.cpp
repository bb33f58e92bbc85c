#include "display_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace korvane::app {

namespace {

constexpr int kNoDisplay = 1;

// One message as Qt handed it over, with copies of the context's strings, which Qt owns.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

std::mutex held_mutex;
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

QByteArray Variable(const char* name) {
  const QByteArray value = qgetenv(name);
  return QByteArray(name) + (value.isEmpty() ? QByteArray(" unset") : "=" + value);
}

QByteArray WindowSystemVariables() {
  return " (" + Variable("DISPLAY") + ", " + Variable("WAYLAND_DISPLAY") + ", " +
         Variable("QT_QPA_PLATFORM") + ")";
}

[[noreturn]] void CannotOpenDisplay(const QString& fatal_text) {
  // Qt's warnings name the causes, one for each plugin it tried, in order ("Could not find the
  // Qt platform plugin "wayland" in """, then "could not connect to display"): in a Wayland
  // session Wayland's comes first and X11's after it. The fatal message only says that it gave
  // up, so it stands in only when Qt said nothing else.
  QStringList causes;
  for (const HeldMessage& message : held) {
    if (message.type == QtWarningMsg || message.type == QtCriticalMsg)
      causes << message.text.simplified();
  }
  const QString reason =
      causes.isEmpty() ? fatal_text.section(QLatin1Char('\n'), 0, 0).trimmed() : causes.join("; ");
  const QByteArray line =
      "korvane: cannot open a display: " + reason.toLocal8Bit() + WindowSystemVariables() + "\n";
  std::fputs(line.constData(), stderr);
  // Qt is half built: no static destructor or exit handler may run over it.
  std::_Exit(kNoDisplay);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::lock_guard lock(held_mutex);
  if (type == QtFatalMsg)
    CannotOpenDisplay(text);
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayGuard::DisplayGuard() {
  previous_handler = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
  Release();
}

void DisplayGuard::Release() {
  if (!active_)
    return;
  active_ = false;
  qInstallMessageHandler(previous_handler);
  const std::lock_guard lock(held_mutex);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    previous_handler(message.type, context, message.text);
  }
  held.clear();
}

std::optional<int> RefuseScreenItCannotDrawOn() {
  // 15 bits per pixel is the fewest that the X11 backing store has an image format for.
  constexpr int kFewestBitsPerPixel = 15;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || screen == nullptr ||
      screen->depth() >= kFewestBitsPerPixel)
    return std::nullopt;
  const QByteArray line =
      "korvane: cannot draw on the display: its screen has " + QByteArray::number(screen->depth()) +
      " bits per pixel, the window needs " + QByteArray::number(kFewestBitsPerPixel) + " or more" +
      WindowSystemVariables() + "\n";
  std::fputs(line.constData(), stderr);
  return kNoDisplay;
}

}  // namespace korvane::app

// The Qt window, TfrmMain: made from the design table (control/window_design.h), each control
// created in the table's order with its place, text and font and filled into the window's parts
// by its name; the run control is connected through the Qt front end, and every key goes to the
// key rule (window_keys.h). What is Qt's alone lives here too: the outer size fitted to the frame
// the window manager draws, the opening place, and the separator read again when the locale or
// the theme changes.
#include "UMain.h"

#include <QGuiApplication>
#include <QMoveEvent>

#include "accessible_roles.h"
#include "built_in_image.h"
#include "design_fonts.h"
#include "edit_field.h"
#include "locale_separator.h"
#include "push_button.h"
#include "qt_front_end.h"
#include "window_design.h"
#include "window_keys.h"
#include "window_place.h"

namespace {

using korvane::control::ControlDesign;
using korvane::control::ControlKind;
using korvane::control::kWindow;

QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QLabel* MakeLabel(QWidget* parent, const ControlDesign& design) {
  auto* label = new QLabel(Text(design.text), parent);
  label->setFont(korvane::ui::DesignFont(design.fontHeight, design.bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
  label->setAutoFillBackground(true);  // the whole rectangle in black, then the text
  label->setMargin(0);
  label->move(design.left, design.top);
  label->adjustSize();  // sized to its text, keeping its left and top
  return label;
}

TEdit* MakeEdit(QWidget* parent, const ControlDesign& design) {
  auto* edit = new TEdit(parent);
  edit->setFont(
      korvane::ui::FieldFont());  // before the first text, which is laid out only once then
  edit->setText(Text(design.text));
  edit->setAccessibleName(Text(design.accessibleName));
  edit->setGeometry(design.left, design.top, design.width, design.height);
  edit->setPalette(QPalette());  // the system's ordinary colours, not the window's black
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const ControlDesign& design) {
  auto* button = new TButton(Text(design.text), parent);
  button->setFont(korvane::ui::DesignFont(design.fontHeight, design.bold));
  button->setGeometry(design.left, design.top, design.width, design.height);
  button->setPalette(QPalette());
  button->setAutoDefault(true);  // Enter clicks the focused button, as Space does
  button->setEnabled(design.enabled);
  return button;
}

TImage* MakePicture(QWidget* parent, const ControlDesign& design) {
  auto* picture = new TImage(parent);
  picture->setAccessibleName(Text(design.accessibleName));
  picture->SetPicture(korvane::ui::ReadBuiltInImage(
      QStringLiteral(":/resources/%1.bmp").arg(Text(design.text)), "bmp"));
  picture->move(design.left, design.top);
  return picture;
}

QTimer* MakeTimer(QObject* parent) {
  auto* timer = new QTimer(parent);
  timer->setInterval(kWindow.timerInterval);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}

QObject* MakeControl(QWidget* parent, const ControlDesign& design) {
  switch (design.kind) {
    case ControlKind::kLabel:
      return MakeLabel(parent, design);
    case ControlKind::kEdit:
      return MakeEdit(parent, design);
    case ControlKind::kButton:
      return MakeButton(parent, design);
    case ControlKind::kPicture:
      return MakePicture(parent, design);
    case ControlKind::kTimer:
      return MakeTimer(parent);
  }
  return nullptr;
}

}  // namespace

TfrmMain::TfrmMain() : korvane::ui::QtWidgets(), WindowLabels() {
  korvane::ui::InstallAccessibleRoles(staticMetaObject);
  setObjectName(QLatin1String(kWindow.name));
  setWindowTitle(Text(kWindow.caption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(korvane::ui::DesignFont(kWindow.fontHeight, false));
  move(korvane::ui::OpeningPlace());  // the design place, unless the screen is too small for it
  resize(kWindow.outerWidth, kWindow.outerHeight);  // the client area, until the frame is known

  korvane::ui::ReadDecimalSeparator();
  CreateControls();
  // Connects the handlers and runs FormCreate.
  frontEnd_ = std::make_unique<korvane::ui::QtFrontEnd>(*this, this, State);
  korvane::ui::InstallWindowKeys(*this, korvane::control::KeyButtonsOf(*frontEnd_));
}

TfrmMain::~TfrmMain() = default;

template <typename Control>
Control* TfrmMain::Find(std::string_view name) const {
  return findChild<Control*>(QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                             Qt::FindDirectChildrenOnly);
}

void TfrmMain::CreateControls() {
  // Creation order is drawing order: each control is drawn over the ones before it.
  for (const ControlDesign& design : korvane::control::kControls) {
    QObject* control = MakeControl(this, design);
    control->setObjectName(QLatin1String(design.name));
    if (design.kind == ControlKind::kEdit)
      fields_.push_back(static_cast<TEdit*>(control));
    if (design.kind == ControlKind::kPicture)
      control->installEventFilter(this);  // a picture's move may change what a field shows
  }
  static_cast<korvane::ui::QtWidgets&>(*this) = korvane::ui::QtWidgets(
      [this]<typename Widget>(std::type_identity<Widget*>, std::string_view name) {
        return Find<Widget>(name);
      });
  static_cast<WindowLabels&>(*this) =
      WindowLabels([this](std::string_view name) { return Find<QLabel>(name); });

  const char* previous = nullptr;
  for (const char* name : korvane::control::kTabOrder) {
    if (previous)
      setTabOrder(Find<QWidget>(previous), Find<QWidget>(name));
    previous = name;
  }
  auto* opening = Find<QLineEdit>(korvane::control::kOpeningFocus);
  opening->setFocus();
  opening->selectAll();

  FillFieldBackgrounds();
}

void TfrmMain::FillFieldBackgrounds() {
  for (TEdit* field : fields_)
    field->FillOwnBackgroundWhereAlone();
}

// A picture that moves may come under a field, or leave it.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move) {
    // Only a picture that was or is within the fields' area can change what lies under one.
    const auto* move = static_cast<QMoveEvent*>(event);
    const QSize size = static_cast<QWidget*>(watched)->size();
    QRect fieldsArea;
    for (TEdit* field : fields_)
      fieldsArea |= field->geometry();
    if (QRect(move->oldPos(), size).intersects(fieldsArea) ||
        QRect(move->pos(), size).intersects(fieldsArea))
      FillFieldBackgrounds();
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (frontEnd_)
    frontEnd_->client.Resized();
}

// The design gives the outer size; the frame is known only once the window system has drawn it.
void TfrmMain::FitOuterSizeToItsFrame() {
  if (outerSizeFitted_ || !isVisible())
    return;
  // Platforms without a window system report a frame that nothing draws: all is client area.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    return;
  FitOuterSize(frameGeometry().size() - size());
}

void TfrmMain::FitOuterSize(QSize frame) {
  if (outerSizeFitted_ || (frame.width() <= 0 && frame.height() <= 0))
    return;  // fitted already, or no frame (yet)
  outerSizeFitted_ = true;
  if (windowState() == Qt::WindowNoState) {
    resize(kWindow.outerWidth - frame.width(), kWindow.outerHeight - frame.height());
  }
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSizeToItsFrame();
  QTimer::singleShot(0, this, [this] { FitOuterSizeToItsFrame(); });
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitOuterSizeToItsFrame();
}

// Any change of the system's settings may change the decimal separator: read it again.
void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange || event->type() == QEvent::ThemeChange) {
    korvane::ui::ReadDecimalSeparator();
  }
  QWidget::changeEvent(event);
}

// The window's design: its controls with their places, texts, fonts, colours and tab order.
#include "UMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMoveEvent>

#include "accessible_roles.h"
#include "built_in_image.h"
#include "design_fonts.h"
#include "edit_field.h"
#include "locale_separator.h"
#include "push_button.h"
#include "qt_front_end.h"

namespace {

constexpr int kLeft = 192, kTop = 107, kOuterWidth = 719, kOuterHeight = 268;
constexpr int kTimerInterval = 10;

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const char* text,
                  int pixelHeight) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(ui::DesignFont(pixelHeight, true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
  palette.setColor(QPalette::Window, Qt::black);
  label->setPalette(palette);
  label->setAutoFillBackground(true);  // the whole rectangle in black, then the text
  label->setMargin(0);
  label->move(left, top);
  label->adjustSize();  // sized to its text, keeping its left and top
  return label;
}

TEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, const char* text,
                const char* accessibleName) {
  auto* edit = new TEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setFont(ui::FieldFont());  // before the first text, which is laid out only once then
  edit->setText(QString::fromUtf8(text));
  edit->setAccessibleName(QString::fromUtf8(accessibleName));
  edit->setGeometry(left, top, 50, 21);
  edit->setPalette(QPalette());  // the system's ordinary colours, not the window's black
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int top, const char* caption) {
  auto* button = new TButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(ui::DesignFont(19, false));
  button->setGeometry(352, top, 313, 33);
  button->setPalette(QPalette());
  button->setAutoDefault(true);  // Enter clicks the focused button, as Space does
  return button;
}

TImage* MakePicture(QWidget* parent, const char* name, int left, const char* resource,
                    const char* accessibleName) {
  auto* picture = new TImage(parent);
  picture->setObjectName(QLatin1String(name));
  picture->setAccessibleName(QString::fromUtf8(accessibleName));
  picture->SetPicture(ui::ReadBuiltInImage(QString::fromUtf8(resource), "bmp"));
  picture->move(left, 136);
  return picture;
}

}  // namespace

TfrmMain::TfrmMain() {
  ui::InstallAccessibleRoles(staticMetaObject);
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Korvane (II)"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(ui::DesignFont(11, false));
  move(kLeft, kTop);
  resize(kOuterWidth, kOuterHeight);  // the client area, until the frame is known

  ui::ReadDecimalSeparator();
  CreateControls();
  // Connects the handlers and runs FormCreate.
  frontEnd_ = std::make_unique<ui::QtFrontEnd>(
      ui::QtControls{edtX1, edtM1, edtV1, edtV2, edtX2, edtM2, btnStart, btnReset, imgB1, imgB2,
                     tmBoule, this},
      State);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateControls() {
  // Creation order is drawing order: each control is drawn over the ones before it.
  Label1 = MakeLabel(this, "Label1", 16, 16, "Position:", 16);
  Label2 = MakeLabel(this, "Label2", 16, 48, "Masses:", 16);
  Label3 = MakeLabel(this, "Label3", 16, 80, "Vitesse:", 16);
  Label4 = MakeLabel(this, "Label4", 112, 16, "X1:", 13);
  Label5 = MakeLabel(this, "Label5", 112, 48, "M1:", 13);
  Label6 = MakeLabel(this, "Label6", 112, 80, "V1:", 13);
  Label7 = MakeLabel(this, "Label7", 208, 16, "X2:", 13);
  Label8 = MakeLabel(this, "Label8", 208, 48, "M2:", 13);
  Label9 = MakeLabel(this, "Label9", 208, 80, "V2:", 13);
  imgB1 = MakePicture(this, "imgB1", 0, ":/resources/ball1.bmp", "Boule 1");
  imgB2 = MakePicture(this, "imgB2", 120, ":/resources/ball2.bmp", "Boule 2");
  Label10 = MakeLabel(this, "Label10", 296, 16, "en m", 13);
  Label11 = MakeLabel(this, "Label11", 296, 48, "en kg", 13);
  Label12 = MakeLabel(this, "Label12", 296, 80, "en m/s", 13);

  // Edit fields and buttons come last, so they always cover pictures and labels.
  fields_ = {MakeEdit(this, "edtX1", 136, 16, "1", "Position X1"),
             MakeEdit(this, "edtM1", 136, 48, "5", "Masse M1"),
             MakeEdit(this, "edtV1", 136, 80, "0,1", "Vitesse V1"),
             MakeEdit(this, "edtV2", 232, 80, "-0,03", "Vitesse V2"),
             MakeEdit(this, "edtX2", 232, 16, "5", "Position X2"),
             MakeEdit(this, "edtM2", 232, 48, "8", "Masse M2")};
  edtX1 = fields_[0];
  edtM1 = fields_[1];
  edtV1 = fields_[2];
  edtV2 = fields_[3];
  edtX2 = fields_[4];
  edtM2 = fields_[5];
  btnStart = MakeButton(this, "btnStart", 16, "&Start");
  btnReset = MakeButton(this, "btnReset", 56, "&Reset");
  btnReset->setEnabled(false);

  tmBoule = new QTimer(this);
  tmBoule->setObjectName(QStringLiteral("tmBoule"));
  tmBoule->setInterval(kTimerInterval);
  tmBoule->setTimerType(Qt::PreciseTimer);

  // Column by column: X1, M1, V1, X2, M2, V2, then the buttons.
  QWidget* const tabOrder[] = {edtX1, edtM1, edtV1, edtX2, edtM2, edtV2, btnStart, btnReset};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i], tabOrder[i + 1]);
  }
  edtX1->setFocus();
  edtX1->selectAll();

  for (TImage* picture : {imgB1, imgB2})
    picture->installEventFilter(this);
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
    resize(kOuterWidth - frame.width(), kOuterHeight - frame.height());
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

// A mnemonic letter alone clicks its button while the focus is on a button or on the window
// itself; in an edit field the letter is typed and never reaches here.
void TfrmMain::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
    for (QPushButton* button : {btnStart, btnReset}) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
      if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key() && button->isEnabled()) {
        button->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

// Any change of the system's settings may change the decimal separator: read it again.
void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange || event->type() == QEvent::ThemeChange) {
    ui::ReadDecimalSeparator();
  }
  QWidget::changeEvent(event);
}

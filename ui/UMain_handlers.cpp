// The window's behaviour: placing the pictures, and starting, pausing, ending and resetting runs.
// The run state is the Start/Stop caption, the two buttons' enabled flags and the timer.
#include <string>

#include "UMain.h"
#include "edit_field.h"
#include "error_box.h"
#include "number_text.h"
#include "out_of_resources.h"

using korvane::FloatToStr;
using korvane::StrToFloat;

namespace {

const QString kStop = QStringLiteral("&Stop");
const QString kStart = QStringLiteral("&Start");

korvane::Extended Read(const QLineEdit* edit) {
  return StrToFloat(edit->text().toStdString());
}

double ReadStored(const QLineEdit* edit) {
  return korvane::StoreDouble(Read(edit));
}

void Write(QLineEdit* edit, double value) {
  ui::WriteText(edit, QString::fromStdString(FloatToStr(value)));
}

}  // namespace

// The pictures follow the texts: both are placed from their fields, ball 1 before X2 is read.
void TfrmMain::PlacePicturesHorizontally() {
  imgB1->move(korvane::ToPixels(x1Text_.Read(edtX1->text())), imgB1->y());
  imgB2->move(korvane::ToPixels(x2Text_.Read(edtX2->text())), imgB2->y());
}

void TfrmMain::FormCreate(QObject*) {
  PlacePicturesHorizontally();
}

void TfrmMain::FormResize(QObject*) {
  imgB1->move(imgB1->x(), height() - imgB1->height());
  imgB2->move(imgB2->x(), height() - imgB2->height());
}

void TfrmMain::edtX1Change(QObject*) {
  PlacePicturesHorizontally();
}

void TfrmMain::SwitchTimerOn() {
  tmBoule->start();
  if (tmBoule->timerId() <= 0) {  // the system gave no timer
    tmBoule->stop();
    throw ui::EOutOfResources();
  }
}

void TfrmMain::Pause() {
  tmBoule->stop();
  btnStart->setText(kStart);
  btnReset->setEnabled(true);
}

void TfrmMain::btnStartClick(QObject*) {
  if (btnStart->text() == kStop) {
    Pause();
    return;
  }
  // A start that cannot read every field does not start: all it changed goes back as it was.
  const korvane::TBouleState before = State;
  const bool resetEnabled = btnReset->isEnabled();
  SwitchTimerOn();
  btnStart->setText(kStop);
  btnReset->setEnabled(false);
  try {
    State.M1 = ReadStored(edtM1);
    State.M2 = ReadStored(edtM2);
    State.X1 = ReadStored(edtX1);
    State.X2 = ReadStored(edtX2);
    State.V1 = ReadStored(edtV1);
    State.V2 = ReadStored(edtV2);
    korvane::TakeSnapshot(State);
  } catch (...) {
    State = before;
    tmBoule->stop();
    btnStart->setText(kStart);
    btnReset->setEnabled(resetEnabled);
    throw;
  }
}

void TfrmMain::tmBouleTimer(QObject*) {
  // One box at a time: a tick that falls due while an error box is open is dropped.
  if (ui::ErrorBoxOpen())
    return;

  bool impact = false;
  // A tick that cannot step, or cannot place the pictures from its own texts, would fail the
  // same way on every tick after it: after its box the run pauses, so Stop is never out of reach.
  if (!ui::Trap(this, [&] { impact = korvane::Step(State, imgB1->width()); })) {
    Pause();
    return;
  }
  if (impact) {
    Write(edtV1, State.V1);
    Write(edtV2, State.V2);
  }
  ui::WriteText(edtX1, x1Text_.Write(State.X1));  // each change places both pictures (edtX1Change)
  ui::WriteText(edtX2, x2Text_.Write(State.X2));
  if (!ui::Trap(this, [this] { PlacePicturesHorizontally(); })) {
    Pause();
    return;
  }

  const int clientWidth = width();
  if (korvane::IsOutOfView(imgB1->x(), imgB1->width(), clientWidth) &&
      korvane::IsOutOfView(imgB2->x(), imgB2->width(), clientWidth)) {
    // The focus must not jump to the next control: it goes to the window, where R resets.
    if (btnStart->hasFocus())
      setFocus(Qt::OtherFocusReason);
    btnStart->setEnabled(false);
    ui::Trap(this, [this] { btnStartClick(btnStart); });
  }
}

void TfrmMain::btnResetClick(QObject*) {
  Write(edtV1, State.V1Init);
  Write(edtV2, State.V2Init);
  ui::WriteText(edtX1, x1Text_.Write(State.X1Init));
  ui::WriteText(edtX2, x2Text_.Write(State.X2Init));
  PlacePicturesHorizontally();
  btnStart->setEnabled(true);
}

// The window's handlers: the run control behind them is toolkit-free (control/), shared with
// the web page; here they keep the window's names. Each runs inside the error trap, as the event
// it serves runs it.
#include "UMain.h"
#include "qt_front_end.h"

void TfrmMain::btnStartClick(QObject*) {
  frontEnd_->control.btnStartClick();
}

void TfrmMain::tmBouleTimer(QObject*) {
  frontEnd_->control.tmBouleTimer();
}

void TfrmMain::btnResetClick(QObject*) {
  frontEnd_->control.btnResetClick();
}

void TfrmMain::edtX1Change(QObject*) {
  frontEnd_->control.edtX1Change();
}

void TfrmMain::FormCreate(QObject*) {
  frontEnd_->control.FormCreate();
}

void TfrmMain::FormResize(QObject*) {
  frontEnd_->control.FormResize();
}

korvane::control::RunState TfrmMain::Run() const {
  return frontEnd_->control.Run();
}

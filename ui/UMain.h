// The program's one window: the input grid, the Start/Stop and Reset buttons, the two ball
// pictures, the run timer, and the two-ball state they drive.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "boule_state.h"
#include "edit_field.h"
#include "picture.h"

namespace ui {
struct QtFrontEnd;
}

class TfrmMain : public QWidget {
  Q_OBJECT

 public:
  TfrmMain();
  ~TfrmMain() override;

  // The controls, in creation order; each also carries its name as its object name.
  QLineEdit* edtX1;
  QLineEdit* edtM1;
  QLineEdit* edtV1;
  QLineEdit* edtV2;
  QLineEdit* edtX2;
  QLineEdit* edtM2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QPushButton* btnStart;
  TImage* imgB1;
  TImage* imgB2;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QTimer* tmBoule;
  QPushButton* btnReset;

  // The handlers, each inside the error trap as its event runs it (ui/UMain_handlers.cpp).
  void btnStartClick(QObject* Sender);
  void tmBouleTimer(QObject* Sender);
  void btnResetClick(QObject* Sender);
  void edtX1Change(QObject* Sender);
  void FormCreate(QObject* Sender);
  void FormResize(QObject* Sender);

  korvane::TBouleState State;

  // Gives the window the design's outer size under a frame that adds `frame` (outer minus client
  // size) to it. The first frame that is not empty decides, once; a window that is maximised or
  // minimised then keeps its size. The frame is the window system's; a test can pass one where
  // nothing draws a frame.
  void FitOuterSize(QSize frame);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  template <typename Control>
  Control* Find(const char* name) const;
  void FitOuterSizeToItsFrame();
  void FillFieldBackgrounds();

  bool outerSizeFitted_ = false;
  // The controls as the run control sees them, and the run control behind the handlers.
  std::unique_ptr<ui::QtFrontEnd> frontEnd_;
  std::array<TEdit*, 6> fields_{};  // the edit fields above, in creation order
};

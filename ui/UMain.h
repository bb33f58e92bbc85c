// The program's one window: the input grid, the Start/Stop and Reset buttons, the two ball
// pictures, the run timer, and the two-ball state they drive.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "boule_state.h"
#include "edit_field.h"
#include "picture.h"
#include "qt_front_end.h"
#include "run_state.h"
#include "window_parts.h"

// The controls by their names in the window (edtX1, btnStart, Label1, ...); each also carries its
// name as its object name.
class TfrmMain : public QWidget,
                 public korvane::ui::QtWidgets,
                 public korvane::control::WindowLabels<QLabel*> {
  Q_OBJECT

 public:
  TfrmMain();
  ~TfrmMain() override;

  // The handlers, each inside the error trap as its event runs it (ui/UMain_handlers.cpp).
  void btnStartClick(QObject* Sender);
  void tmBouleTimer(QObject* Sender);
  void btnResetClick(QObject* Sender);
  void edtX1Change(QObject* Sender);
  void FormCreate(QObject* Sender);
  void FormResize(QObject* Sender);

  korvane::TBouleState State;
  // The run's state, which the caption, the buttons' enabled flags and the timer show.
  korvane::control::RunState Run() const;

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
  Control* Find(std::string_view name) const;
  void FitOuterSizeToItsFrame();
  void FillFieldBackgrounds();

  bool outerSizeFitted_ = false;
  // The controls as the run control sees them, and the run control behind the handlers.
  std::unique_ptr<korvane::ui::QtFrontEnd> frontEnd_;
  std::vector<TEdit*> fields_;  // the edit fields, in creation order
};

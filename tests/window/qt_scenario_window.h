// The scenario table's window as the real one, offscreen: real clicks, pasted texts, the window's
// own resize and locale events, and its error boxes answered with OK or Esc.
#pragma once

#include <QCoreApplication>
#include <string>
#include <vector>

#include "scenario_window.h"
#include "shared_run_typing.h"
#include "window_fixture.h"

namespace korvane::testing {

class QtWindow : public ScenarioWindow {
 public:
  QtWindow(TfrmMain& w, ErrorBoxWatcher& boxes) : w_(w), boxes_(boxes) {
    boxes_.whileOpen = [this] { TakeKeptSteps(); };
    Resize(711, 234);
  }
  // The desktop takes no address: the user types the link's texts into the opened window.
  void OpenLink(const std::string& query) override {
    for (const control::SharedText& typed : control::SharedTextsAsTyped(query))
      Paste(typed.field.substr(3), typed.text);  // "edtX1" -> "X1"
  }
  void ClickStart() override { QTest::mouseClick(w_.btnStart, Qt::LeftButton); }
  void ClickReset() override { QTest::mouseClick(w_.btnReset, Qt::LeftButton); }
  void Tick(int periods) override {
    for (int i = 0; i < periods; ++i) {
      if (w_.tmBoule->isActive())
        w_.tmBouleTimer(w_.tmBoule);  // what the timer's period runs
    }
  }
  void Paste(const std::string& field, const std::string& text) override {
    QLineEdit* edit = w_.findChild<QLineEdit*>(QString::fromStdString("edt" + field));
    edit->selectAll();
    edit->insert(QString::fromStdString(text));
  }
  void Resize(int width, int height) override {
    w_.resize(width, height);
    QCoreApplication::processEvents();
  }
  void RefuseTimers() override {
    w_.tmBoule->setInterval(-1);  // the system refuses such a timer, as it would with none left
  }
  void SetSeparator(const std::string& separator) override {
    qputenv("LC_ALL", "");
    qputenv("LC_NUMERIC", separator == "." ? "C" : "fr_FR.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&w_, &change);
  }
  void AnswerBoxesWithEscape() override { boxes_.answerWithEscape = true; }
  void WhileNextBoxOpen(const Step& step) override { kept_.push_back(step); }
  Shown Show() override {
    Shown shown;
    shown.x1 = w_.edtX1->text().toStdString();
    shown.x2 = w_.edtX2->text().toStdString();
    shown.v1 = w_.edtV1->text().toStdString();
    shown.v2 = w_.edtV2->text().toStdString();
    shown.m1 = w_.edtM1->text().toStdString();
    shown.m2 = w_.edtM2->text().toStdString();
    shown.column1 = w_.imgB1->x();
    shown.column2 = w_.imgB2->x();
    shown.top1 = w_.imgB1->y();
    shown.top2 = w_.imgB2->y();
    shown.clientHeight = w_.height();
    shown.boxes = boxes_.Texts();
    for (const ErrorBoxWatcher::Box& box : boxes_.boxes)
      shown.captions.push_back(box.title.toStdString());
    shown.mostOpenAtOnce = boxes_.mostOpenAtOnce;
    shown.run = ReadRunState(w_);
    return shown;
  }
  TBouleState Balls() override { return w_.State; }

 private:
  void TakeKeptSteps() {
    std::vector<Step> steps;
    steps.swap(kept_);
    for (Step step : steps) {
      step.whileBoxOpen = false;
      Take(*this, step);
    }
  }

  TfrmMain& w_;
  ErrorBoxWatcher& boxes_;
  std::vector<Step> kept_;
};

}  // namespace korvane::testing

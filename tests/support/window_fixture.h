// A fresh, shown main window per test, and a watcher that answers every error box as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "UMain.h"
#include "read_run_state.h"

namespace korvane::testing {

// Records and closes (with OK) each error box shortly after it opens. Each box is answered from
// an event of its own, never from inside the poll: a box that opens while another one is being
// answered (whileOpen waiting, say) is still seen, counted and closed, so a fault that nests
// boxes fails the test instead of hanging it.
class ErrorBoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct Box {
    QString title, text;
    QMessageBox::Icon icon;
    int buttons;
  };

  ErrorBoxWatcher() {
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(2);
  }
  std::vector<Box> boxes;
  int mostOpenAtOnce = 0;
  // Runs while a box is open, before it is closed.
  std::function<void()> whileOpen;
  // Answer with Esc instead of a click on OK; a box that Esc leaves open is counted here, then
  // closed with OK so that the test goes on.
  bool answerWithEscape = false;
  int leftOpenByEscape = 0;

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Box& b : boxes)
      texts.push_back(b.text.toStdString());
    return texts;
  }

 private:
  void Poll() {
    std::vector<QMessageBox*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        open.push_back(box);
    }
    mostOpenAtOnce = std::max(mostOpenAtOnce, static_cast<int>(open.size()));
    for (QMessageBox* box : open) {
      // Boxes live on the stack: a new one may reuse an old one's address, so mark each object.
      if (box->property("watched").toBool())
        continue;
      box->setProperty("watched", true);
      boxes.push_back(
          {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
      // The box is the context: if something else closes it first, nothing runs.
      QTimer::singleShot(0, box, [this, box] {
        if (whileOpen)
          whileOpen();
        if (answerWithEscape) {
          QTest::keyClick(box, Qt::Key_Escape);
          if (!box->isVisible())
            return;
          ++leftOpenByEscape;
        }
        box->button(QMessageBox::Ok)->click();
      });
    }
  }
  QTimer poll_;
};

// The window's run state, held against what its controls show.
inline RunState ReadRunState(const TfrmMain& w) {
  const std::string caption = w.btnStart->text().toStdString();
  return ReadRunState(
      w.Run(), {caption, w.btnStart->isEnabled(), w.btnReset->isEnabled(), w.tmBoule->isActive()});
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<TfrmMain>();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void TearDown() override { w.reset(); }

  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i)
      w->tmBouleTimer(w->tmBoule);
  }
  // Replaces a field's whole text in one step, as a paste would.
  static void Paste(QLineEdit* edit, const char* text) {
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
  }
  std::string Text(const QLineEdit* edit) const { return edit->text().toStdString(); }
  int BottomRow() const { return w->height() - 100; }

  RunState State() const { return ReadRunState(*w); }

  std::unique_ptr<TfrmMain> w;
  ErrorBoxWatcher boxes;
};

}  // namespace korvane::testing

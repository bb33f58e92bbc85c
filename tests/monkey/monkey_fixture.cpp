#include "monkey_fixture.h"

#include <cstdio>

#include "boule_state.h"
#include "errors.h"
#include "monkey_driver.h"
#include "monkey_minimise.h"
#include "number_text.h"

namespace korvane::testing {
namespace {

// The column the window would place a picture at from this text, if it can read it.
std::optional<int> Column(const QLineEdit* edit) {
  try {
    return ToPixels(StrToFloat(edit->text().toStdString()));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

bool AnyBoxVisible() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
      return true;
  }
  return false;
}

std::string Geometry(const QWidget* widget) {
  const QRect g = widget->geometry();
  return std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) +
         "x" + std::to_string(g.height());
}

}  // namespace

void MonkeyTest::SetUp() {
  WindowTest::SetUp();
  boxes.whileOpen = [this] { WhileBoxOpen(); };
}

void MonkeyTest::FreshWindow() {
  w.reset();
  w = std::make_unique<TfrmMain>();
  // The monkey delivers every tick itself: the real timer must never fire between events, so a
  // seed always replays the same run. Its on/off state is all that is checked.
  w->tmBoule->setInterval(24 * 60 * 60 * 1000);
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  boxes.mostOpenAtOnce = 0;
  boxes.boxes.clear();
  boxFault_.clear();
}

// While a box is open the window must keep its rules, and the real timer keeps firing: every
// tick that falls due must be dropped.
void MonkeyTest::WhileBoxOpen() {
  if (!boxFault_.empty())
    return;
  if (const char* rule = BrokenWindowRule()) {
    boxFault_ = std::string("while an error box was open: ") + rule;
    boxFaultSituation_ = Situation();
    return;
  }
  if (ticksWhileBox_ == 0 || !w->tmBoule->isActive())
    return;
  const TBouleState before = w->State;
  const QString x1 = w->edtX1->text(), x2 = w->edtX2->text();
  DeliverTicks(*w, ticksWhileBox_);
  if (before != w->State || x1 != w->edtX1->text() || x2 != w->edtX2->text()) {
    boxFault_ = "a tick moved the balls while an error box was open";
    boxFaultSituation_ = Situation();
  }
}

std::string MonkeyTest::Situation() const {
  const auto flag = [](bool on) { return on ? "on" : "off"; };
  return "caption \"" + w->btnStart->text().toStdString() + "\", Start " +
         flag(w->btnStart->isEnabled()) + ", Reset " + flag(w->btnReset->isEnabled()) + ", timer " +
         flag(w->tmBoule->isActive()) + "; window " + Geometry(w.get()) +
         (w->isMinimized() ? " minimised" : "") + "; imgB1 " + Geometry(w->imgB1) + ", imgB2 " +
         Geometry(w->imgB2) + "; X1 \"" + w->edtX1->text().toStdString() + "\", X2 \"" +
         w->edtX2->text().toStdString() + "\"";
}

const char* MonkeyTest::BrokenWindowRule() const {
  if (State() == RunState::kOther)
    return "a run state outside idle, running, paused and ended";
  if (w->tmBoule->isActive() != (w->btnStart->text() == QLatin1String("&Stop")))
    return "the timer on without the Stop caption, or off with it";
  for (const TImage* picture : {w->imgB1, w->imgB2}) {
    if (picture->size() != QSize(100, 100))
      return "a picture not 100x100";
    if (picture->y() != w->height() - 100)
      return "a picture off the bottom edge";
  }
  // The pictures follow the texts: whenever both can be read, both stand where they say.
  const std::optional<int> column1 = Column(w->edtX1), column2 = Column(w->edtX2);
  if (column1 && column2 && (w->imgB1->x() != *column1 || w->imgB2->x() != *column2))
    return "a picture away from the column of its field";
  return nullptr;
}

std::optional<MonkeyTest::Fault> MonkeyTest::BrokenRule(std::size_t event) const {
  if (boxes.mostOpenAtOnce > 1)
    return Fault{event, "two error boxes open at once", Situation()};
  if (AnyBoxVisible())
    return Fault{event, "an error box stayed open", Situation()};
  if (!boxFault_.empty())
    return Fault{event, boxFault_, boxFaultSituation_};
  if (const char* rule = BrokenWindowRule())
    return Fault{event, rule, Situation()};
  return std::nullopt;
}

std::optional<MonkeyTest::Fault> MonkeyTest::Run(const std::vector<MonkeyEvent>& events,
                                                 bool trace) {
  FreshWindow();
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (trace) {
      std::fprintf(stderr, "monkey event %zu: %s\n", i, Describe(events[i]).c_str());
      std::fflush(stderr);
    }
    ticksWhileBox_ = events[i].ticksWhileBox;
    Perform(*w, events[i]);
    if (std::optional<Fault> broken = BrokenRule(i))
      return broken;
  }
  return std::nullopt;
}

std::vector<MonkeyEvent> MonkeyTest::MinimiseFailure(const std::vector<MonkeyEvent>& events,
                                                     const std::string& rule) {
  return Minimise(events, [&](const std::vector<MonkeyEvent>& candidate) {
    const std::optional<Fault> fault = Run(candidate);
    return fault && fault->rule == rule ? std::optional<std::size_t>(fault->event) : std::nullopt;
  });
}

}  // namespace korvane::testing

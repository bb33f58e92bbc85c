// The window as it opens: its controls, places, texts, fonts and colours.
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

using WindowLayout = WindowTest;

struct ControlRow {
  const char* name;
  const char* kind;
  int left, top, width, height;
  const char* text;
  bool enabled;
};

// Labels are sized to their text: widths may differ from the design's face by a few pixels.
const ControlRow kControls[] = {
    {"Label1", "QLabel", 16, 16, 70, 20, "Position:", true},
    {"Label2", "QLabel", 16, 48, 67, 20, "Masses:", true},
    {"Label3", "QLabel", 16, 80, 66, 20, "Vitesse:", true},
    {"Label4", "QLabel", 112, 16, 22, 16, "X1:", true},
    {"Label5", "QLabel", 112, 48, 25, 16, "M1:", true},
    {"Label6", "QLabel", 112, 80, 23, 16, "V1:", true},
    {"Label7", "QLabel", 208, 16, 22, 16, "X2:", true},
    {"Label8", "QLabel", 208, 48, 25, 16, "M2:", true},
    {"Label9", "QLabel", 208, 80, 23, 16, "V2:", true},
    {"Label10", "QLabel", 296, 16, 34, 16, "en m", true},
    {"Label11", "QLabel", 296, 48, 39, 16, "en kg", true},
    {"Label12", "QLabel", 296, 80, 47, 16, "en m/s", true},
    {"edtX1", "QLineEdit", 136, 16, 50, 21, "1", true},
    {"edtM1", "QLineEdit", 136, 48, 50, 21, "5", true},
    {"edtV1", "QLineEdit", 136, 80, 50, 21, "0,1", true},
    {"edtV2", "QLineEdit", 232, 80, 50, 21, "-0,03", true},
    {"edtX2", "QLineEdit", 232, 16, 50, 21, "5", true},
    {"edtM2", "QLineEdit", 232, 48, 50, 21, "8", true},
    {"btnStart", "QPushButton", 352, 16, 313, 33, "&Start", true},
    {"btnReset", "QPushButton", 352, 56, 313, 33, "&Reset", false},
};

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(widget))
    return button->text();
  return {};
}

TEST_F(WindowLayout, ControlsHaveTheirNamesPlacesTextsAndStates) {
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    auto* control = w->findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
    EXPECT_EQ(control->x(), row.left);
    EXPECT_EQ(control->y(), row.top);
    const bool label = std::string(row.kind) == "QLabel";
    EXPECT_NEAR(control->width(), row.width, label ? 5 : 0);
    EXPECT_NEAR(control->height(), row.height, label ? 3 : 0);
    EXPECT_EQ(TextOf(control).toStdString(), row.text);
    EXPECT_EQ(control->isEnabled(), row.enabled);
  }
}

TEST_F(WindowLayout, WindowHasItsCaptionSizeAndTimer) {
  EXPECT_EQ(w->windowTitle().toStdString(), "Korvane (II)");
  EXPECT_EQ(w->objectName().toStdString(), "frmMain");
  EXPECT_EQ(w->size(), QSize(719, 268));  // no frame offscreen: all of it is client area
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->tmBoule->interval(), 10);
  EXPECT_EQ(w->tmBoule->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(w->tmBoule->isActive());
  EXPECT_EQ(w->imgB1->size(), QSize(100, 100));
  EXPECT_EQ(w->imgB2->size(), QSize(100, 100));
}

TEST_F(WindowLayout, OpensAtItsDesignPlace) {
  EXPECT_EQ(w->pos(), QPoint(192, 107));  // the frame's top-left corner where there is one
}

struct FrameCase {
  const char* name;
  QSize frame;   // outer size minus client size, as the window system draws it
  QSize client;  // the client size that gives the design's outer size
};

const FrameCase kFrames[] = {
    {"NoFrameLeavesTheDesignSize", {0, 0}, {719, 268}},
    {"TitleBarAndBorders", {8, 34}, {711, 234}},
    {"TitleBarOnly", {0, 24}, {719, 244}},
    {"ThickBorders", {16, 39}, {703, 229}},
};

TEST_F(WindowLayout, OuterSizeIsTheDesignsUnderARealFrame) {
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.name);
    TfrmMain window;
    window.FitOuterSize(c.frame);
    EXPECT_EQ(window.size(), c.client);
    EXPECT_EQ(window.pos(), QPoint(192, 107));  // fitting never moves the window
  }
}

TEST_F(WindowLayout, OuterSizeIsFittedOnceAndNeverWhenMaximised) {
  TfrmMain window;
  window.FitOuterSize({0, 0});  // no frame yet: the next one counts
  window.FitOuterSize({8, 34});
  window.resize(500, 200);  // the user's size from then on
  window.FitOuterSize({8, 34});
  EXPECT_EQ(window.size(), QSize(500, 200));

  TfrmMain maximised;
  maximised.setWindowState(Qt::WindowMaximized);
  const QSize before = maximised.size();
  maximised.FitOuterSize({8, 34});
  EXPECT_EQ(maximised.size(), before);
}

TEST_F(WindowLayout, BallsStartAtTheirColumnsOnTheBottomEdge) {
  EXPECT_EQ(w->imgB1->pos(), QPoint(100, BottomRow()));
  EXPECT_EQ(w->imgB2->pos(), QPoint(500, BottomRow()));
}

TEST_F(WindowLayout, LabelsUseAFaceWithCloseMetrics) {
  // Chosen by name rather than left to the matcher; the colours and sizes are checked by the
  // pixels drawn and the labels' measured sizes.
  const QString family = QFontInfo(w->Label1->font()).family();
  EXPECT_TRUE(family == "MS Sans Serif" || family == "Liberation Sans") << family.toStdString();
}

TEST_F(WindowLayout, AccessibleNamesInFrench) {
  EXPECT_EQ(w->edtX1->accessibleName().toStdString(), "Position X1");
  EXPECT_EQ(w->edtM2->accessibleName().toStdString(), "Masse M2");
  EXPECT_EQ(w->edtV1->accessibleName().toStdString(), "Vitesse V1");
  EXPECT_EQ(w->imgB1->accessibleName().toStdString(), "Boule 1");
  EXPECT_EQ(w->imgB2->accessibleName().toStdString(), "Boule 2");
}

TEST_F(WindowLayout, SmallWindowNeverScrolls) {
  w->resize(200, 90);
  QApplication::processEvents();
  EXPECT_EQ(w->findChildren<QScrollBar*>().size(), 0);
  EXPECT_EQ(w->btnStart->pos(), QPoint(352, 16));  // nothing moved: the client area never scrolls
  EXPECT_EQ(w->imgB1->y(), 90 - 100);
}

}  // namespace
}  // namespace korvane::testing

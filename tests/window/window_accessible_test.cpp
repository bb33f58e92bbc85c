// What a screen reader is told: the role and the name of the window and of each control.
#include <QAccessible>

#include "window_fixture.h"

namespace korvane::testing {
namespace {

// A screen reader is running: Qt then queries interfaces while it builds the window, too.
class WindowAccessible : public WindowTest {
 protected:
  void SetUp() override {
    QAccessible::setActive(true);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QAccessible::setActive(false);
  }
};

struct AccessibleRow {
  const char* control;
  QAccessible::Role role;
  const char* name;
};

const AccessibleRow kControls[] = {
    {"Label1", QAccessible::StaticText, "Position:"},
    {"Label2", QAccessible::StaticText, "Masses:"},
    {"Label3", QAccessible::StaticText, "Vitesse:"},
    {"Label4", QAccessible::StaticText, "X1:"},
    {"Label5", QAccessible::StaticText, "M1:"},
    {"Label6", QAccessible::StaticText, "V1:"},
    {"Label7", QAccessible::StaticText, "X2:"},
    {"Label8", QAccessible::StaticText, "M2:"},
    {"Label9", QAccessible::StaticText, "V2:"},
    {"Label10", QAccessible::StaticText, "en m"},
    {"Label11", QAccessible::StaticText, "en kg"},
    {"Label12", QAccessible::StaticText, "en m/s"},
    {"imgB1", QAccessible::Graphic, "Boule 1"},
    {"imgB2", QAccessible::Graphic, "Boule 2"},
    {"edtX1", QAccessible::EditableText, "Position X1"},
    {"edtM1", QAccessible::EditableText, "Masse M1"},
    {"edtV1", QAccessible::EditableText, "Vitesse V1"},
    {"edtV2", QAccessible::EditableText, "Vitesse V2"},
    {"edtX2", QAccessible::EditableText, "Position X2"},
    {"edtM2", QAccessible::EditableText, "Masse M2"},
    {"btnStart", QAccessible::Button, "Start"},
    {"btnReset", QAccessible::Button, "Reset"},
};

TEST_F(WindowAccessible, WindowIsAWindowNamedByItsTitle) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Korvane (II)");
}

TEST_F(WindowAccessible, EveryControlHasItsRoleAndNameAndIsAChildOfTheWindow) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.get());
  ASSERT_NE(window, nullptr);
  for (const AccessibleRow& row : kControls) {
    SCOPED_TRACE(row.control);
    auto* control = w->findChild<QWidget*>(QLatin1String(row.control));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), row.role);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), row.name);
    EXPECT_EQ(iface->parent(), window);
    EXPECT_GE(window->indexOfChild(iface), 0);
  }
  EXPECT_EQ(window->childCount(), static_cast<int>(std::size(kControls)));
}

TEST_F(WindowAccessible, TheTimerIsNoControlAScreenReaderSees) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w->tmBoule), nullptr);
}

TEST_F(WindowAccessible, PicturesKeepTheirRoleWhereverTheyMove) {
  Paste(w->edtX1, "3");
  QAccessibleInterface* ball = QAccessible::queryAccessibleInterface(w->imgB1);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->role(), QAccessible::Graphic);
  EXPECT_EQ(ball->rect().size(), QSize(100, 100));
  EXPECT_EQ(ball->rect().topLeft(), w->mapToGlobal(QPoint(300, BottomRow())));
}

}  // namespace
}  // namespace korvane::testing

// The fields' panels are drawn once per look and then copied: every look draws exactly as the
// application's own style draws it, the first time and from the copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <functional>
#include <ostream>

#include "edit_field.h"

namespace {

struct Look {
  const char* name;
  std::function<void(TEdit&)> apply;
  // ctest shows the row by its name, not as the bytes of the function object.
  friend void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }
};

class FieldPanelCopy : public ::testing::TestWithParam<Look> {};

QImage Drawn(QWidget& field) {
  return field.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_P(FieldPanelCopy, DrawsAsTheApplicationStyle) {
  QApplication::setCursorFlashTime(0);  // the caret stays shown: no blink between two pictures
  QWidget window;
  window.setAutoFillBackground(true);  // on black, as the program's window
  QPalette black;
  black.setColor(QPalette::Window, Qt::black);
  window.setPalette(black);
  window.resize(200, 60);
  auto* copied = new TEdit(&window);
  auto* drawn = new TEdit(&window);
  drawn->setStyle(QApplication::style());
  for (TEdit* field : {copied, drawn}) {
    field->setGeometry(field == copied ? 10 : 100, 10, 50, 21);
    field->setPalette(QPalette());
    field->setText(QStringLiteral("9,46000000000002"));
    field->setCursorPosition(0);
    field->FillOwnBackgroundWhereAlone();
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(copied->testAttribute(Qt::WA_OpaquePaintEvent));

  const auto picture = [&](TEdit* field) {
    for (TEdit* either : {copied, drawn})
      either->clearFocus();  // the window gave one of them the focus when it opened
    GetParam().apply(*field);
    QApplication::processEvents();
    return Drawn(*field);
  };
  const QImage expected = picture(drawn);
  EXPECT_EQ(picture(copied), expected) << "first drawing";
  EXPECT_EQ(picture(copied), expected) << "from the copy";
}

INSTANTIATE_TEST_SUITE_P(
    Looks, FieldPanelCopy,
    ::testing::Values(
        Look{"Plain", [](TEdit&) {}}, Look{"Disabled", [](TEdit& f) { f.setEnabled(false); }},
        Look{"ReadOnly", [](TEdit& f) { f.setReadOnly(true); }},
        Look{"Focused",
             [](TEdit& f) {
               f.window()->activateWindow();
               f.setFocus(Qt::OtherFocusReason);  // no select-all: the same text look either way
             }},
        Look{"OtherColours",
             [](TEdit& f) {
               QPalette palette = f.palette();
               palette.setColor(QPalette::Base, QColor(255, 255, 200));
               palette.setColor(QPalette::Window, QColor(40, 90, 160));
               f.setPalette(palette);
             }},
        Look{"NoFrame", [](TEdit& f) { f.setFrame(false); }},
        Look{"Wider", [](TEdit& f) { f.resize(80, 25); }}),
    [](const ::testing::TestParamInfo<Look>& look) { return std::string(look.param.name); });

}  // namespace

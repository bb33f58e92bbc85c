// The window icon holds each built-in size, with the pixels an icon made from the file by name has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>

#include "window_icon.h"

namespace {

TEST(WindowIcon, HoldsEveryBuiltInPictureAsAnIconOfItsFile) {
  ui::SetWindowIcon();
  const QIcon icon = QApplication::windowIcon();
  const QFileInfoList pictures = QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files);
  ASSERT_FALSE(pictures.isEmpty());
  ASSERT_EQ(icon.availableSizes().size(), pictures.size());
  for (const QFileInfo& picture : pictures) {
    SCOPED_TRACE(picture.fileName().toStdString());
    const QIcon byName(picture.filePath());
    const QSize size = QImage(picture.filePath()).size();
    ASSERT_FALSE(size.isEmpty());
    EXPECT_EQ(icon.pixmap(size).toImage(), byName.pixmap(size).toImage());
  }
  QApplication::setWindowIcon(QIcon());
}

}  // namespace

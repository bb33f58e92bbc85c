// The window icon holds each built-in size, and each is the packaged PNG's pixels exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "window_icon.h"

namespace {

QImage PackagedPng(int size) {
  return QImage(
             QStringLiteral(KORVANE_ICON_DIR "/%1x%1/apps/io.github.korvane.Korvane.png").arg(size))
      .convertToFormat(QImage::Format_RGBA8888);
}

TEST(WindowIcon, BuiltInSizesAreThePackagedPngsPixels) {
  const QFileInfoList pictures = QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files);
  ASSERT_EQ(pictures.size(), 4);
  for (const QFileInfo& picture : pictures) {
    SCOPED_TRACE(picture.fileName().toStdString());
    const QImage raw = korvane::ui::ReadRawIcon(picture.filePath());
    ASSERT_FALSE(raw.isNull());
    const QImage png = PackagedPng(raw.width());
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(raw, png);
  }
}

TEST(WindowIcon, HoldsEveryBuiltInSize) {
  korvane::ui::SetWindowIcon();
  const QIcon icon = QApplication::windowIcon();
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  // Both through a pixmap, whose premultiplied pixels round the translucent ones alike.
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(), QPixmap::fromImage(PackagedPng(32)).toImage());
  QApplication::setWindowIcon(QIcon());
}

TEST(WindowIcon, ARawFileOfTheWrongLengthGivesNoPicture) {
  EXPECT_TRUE(korvane::ui::ReadRawIcon(QStringLiteral(":/icons/missing.rgba")).isNull());
}

}  // namespace

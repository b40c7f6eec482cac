// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The site picture in every language: the English drawing untouched in
// English, and elsewhere the same navy label with the translated words
// whole on it, at a readable size.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/site_picture.h"
#include "tests/translations/ts_file.h"

namespace {

// The new words' ink: light pixels that the English picture does not have.
QRect NewInk(const QImage& picture, const QImage& english) {
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      if (c != english.pixel(x, y) && qRed(c) > 160 && qGreen(c) > 160 && qBlue(c) > 160) bounds |= QRect(x, y, 1, 1);
    }
  return bounds;
}

QString TranslatedWords(const TsFile& ts) {
  for (const TsMessage& m : ts.messages)
    if (m.context == QLatin1String("SitePicture") && m.source == QLatin1String("math puzzles")) return m.translation;
  return {};
}

TEST(SitePicture, InEnglishItIsTheDrawingItself) {
  for (const char* path : {":/pictures/site.png", ":/pictures/site@2x.png"}) {
    const QImage picture{QString::fromLatin1(path)};
    ASSERT_FALSE(picture.isNull()) << path;
    EXPECT_EQ(SitePictureWith(picture, QStringLiteral("math puzzles")), picture) << path;
  }
  EXPECT_EQ(SitePictureWords(), QStringLiteral("math puzzles")) << "no translation installed";
}

TEST(SitePicture, EveryLanguageWritesItsWordsWholeOnTheNavyLabel) {
  const QStringList files = QDir(QStringLiteral(QUEENS_TS_DIR)).entryList({QStringLiteral("queens_*.ts")}, QDir::Files);
  ASSERT_GE(files.size(), 10);
  for (const QString& file : files) {
    const TsFile ts = ReadTsFile(QStringLiteral(QUEENS_TS_DIR "/") + file);
    const QString words = TranslatedWords(ts);
    SCOPED_TRACE(ts.name.toStdString() + ": " + words.toStdString());
    ASSERT_FALSE(words.isEmpty());
    for (int scale : {1, 2}) {
      SCOPED_TRACE(scale);
      const QImage english{scale == 1 ? QStringLiteral(":/pictures/site.png") : QStringLiteral(":/pictures/site@2x.png")};
      const QImage picture = SitePictureWith(english, words).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(picture.size(), english.size());
      const QImage englishRgb = english.convertToFormat(QImage::Format_RGB32);
      // The label's outside and its rounded corners stay as drawn.
      for (QPoint p : {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
                       QPoint(picture.width() - 1, picture.height() - 1), QPoint(1, 1), QPoint(picture.width() - 2, 1)})
        EXPECT_EQ(picture.pixel(p), englishRgb.pixel(p)) << p.x() << "," << p.y();
      // The words: clear of the label's edges (nothing cut off), across
      // most of it, or tall where they are few signs.
      const QRect written = NewInk(picture, englishRgb);
      ASSERT_FALSE(written.isEmpty());
      EXPECT_GE(written.left(), 2 * scale);
      EXPECT_LE(written.right(), picture.width() - 1 - 2 * scale);
      EXPECT_GE(written.top(), 2 * scale);
      EXPECT_LE(written.bottom(), picture.height() - 1 - 2 * scale);
      EXPECT_GE(written.height(), 5 * scale) << "readable";
      EXPECT_TRUE(written.width() >= picture.width() / 2 || written.height() >= 10 * scale)
          << written.width() << " x " << written.height();
      EXPECT_NE(picture, englishRgb) << "the English words are gone";
    }
  }
}

}  // namespace

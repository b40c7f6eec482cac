// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Every translated text fits its place in the window, whose controls stay
// where they are in every language: measured with the window's own fonts,
// in the real window built under each translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "app/main_window.h"
#include "app/board_side_spin_box.h"
#include "tests/translations/ts_file.h"

void PrintTo(const TsFile& ts, std::ostream* os) { *os << "queens_" << ts.name.toStdString() << ".ts"; }

namespace {

// Room kept between a text and the next control or picture.
constexpr int kGap = 6;

QList<TsFile> AllTsFiles() {
  QList<TsFile> files;
  const QDir dir(QStringLiteral(QUEENS_TS_DIR));
  for (const QString& name : dir.entryList({QStringLiteral("queens_*.ts")}, QDir::Files, QDir::Name))
    files.append(ReadTsFile(dir.filePath(name)));
  return files;
}

// One text that must fit: how wide it is drawn, and the room it has.
struct Fit {
  QString what;
  QString text;
  int width;
  int room;
};

int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// The window's texts in the language installed, each against its place.
QList<Fit> WindowFits(const MainWindow& window, const QList<TsMessage>& messages) {
  QList<Fit> fits;
  const auto* question = window.findChild<QLabel*>(QStringLiteral("questionLabel"));
  const auto* title = window.findChild<QLabel*>(QStringLiteral("titleLabel"));
  const auto* status = window.findChild<QLabel*>(QStringLiteral("statusLabel"));
  const auto* spinBox = window.findChild<QWidget*>(QStringLiteral("queenCountSpinBox"));
  const auto* pictures = window.findChild<QWidget*>(QStringLiteral("siteLink"));
  const auto* sideLabel = window.findChild<QLabel*>(QStringLiteral("boardSideLabel"));
  const auto* sideBox = window.findChild<QSpinBox*>(QStringLiteral("boardSideSpinBox"));
  if (!question || !title || !status || !spinBox || !pictures || !sideLabel || !sideBox) {
    ADD_FAILURE() << "the window's labels, number boxes or pictures are missing";
    return fits;
  }
  // The board size's caption ends left of its box; the widest size fits the
  // box's number field, left of its arrows.
  fits.append({QStringLiteral("board size caption"), sideLabel->text(), TextWidth(sideLabel->font(), sideLabel->text()),
               sideBox->x() - kGap - sideLabel->x()});
  const QString widestSide = QCoreApplication::translate("BoardSideSpinBox", "%1 × %1").arg(sideBox->maximum());
  fits.append({QStringLiteral("board size"), widestSide, TextWidth(sideBox->font(), widestSide),
               sideBox->width() - BoardSideSpinBox::ArrowWidth - 2 * kGap});
  // The question ends left of the pictures, the caption left of the number box.
  fits.append({QStringLiteral("question"), question->text(), TextWidth(question->font(), question->text()),
               pictures->x() - kGap - question->x()});
  fits.append({QStringLiteral("number caption"), title->text(), TextWidth(title->font(), title->text()),
               spinBox->x() - kGap - title->x()});
  // A button's caption inside its frame with the style's margin either side,
  // the margin multiplied by the window's zoom as every other size is.
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    fits.append({button->objectName(), button->text(), TextWidth(button->font(), button->text()),
                 button->width() - qRound(2 * margin * window.zoom())});
  }
  // Every text of the window can end up on the status line (messages, and
  // the squares' states it announces): as wide as the window less a margin
  // as wide as the left one on either side.
  const int statusRoom = window.width() - 2 * status->x();
  for (const TsMessage& m : messages) {
    const QString text = QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
    fits.append({QStringLiteral("status line"), text, TextWidth(status->font(), text), statusRoom});
  }
  return fits;
}

// Characters that no installed font can draw (an empty box on screen).
QString MissingGlyphs(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QString missing;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes())
      if (glyph == 0) missing += QStringLiteral("(box in %1)").arg(run.rawFont().familyName());
  }
  return missing;
}

class TranslationFit : public ::testing::TestWithParam<TsFile> {};

TEST_P(TranslationFit, EveryTextFitsItsPlaceAndHasItsGlyphs) {
  const TsFile& ts = GetParam();
  ASSERT_FALSE(ts.messages.isEmpty()) << "no texts in queens_" << ts.name.toStdString() << ".ts";
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/queens_%1.qm").arg(ts.name))) << "not built into the program";
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), translator.translate("MainWindow", "queens puzzle")) << "the window not translated";
    Fit tightest{}, longest{};
    // At the smallest and largest zoom too. A font is hinted at its own
    // pixel size, so a text there may be a pixel wider than its width at
    // zoom 1 multiplied: that pixel is allowed.
    for (const qreal zoom : {0.75, 2.0}) {
      window.setZoom(zoom);
      for (const Fit& fit : WindowFits(window, ts.messages))
        EXPECT_LE(fit.width, fit.room + 1) << ts.name.toStdString() << " at zoom " << zoom << ": '"
                                       << fit.text.toStdString() << "' (" << fit.what.toStdString() << ") is "
                                       << fit.width << " px wide in " << fit.room << " px";
    }
    window.setZoom(1.0);
    for (const Fit& fit : WindowFits(window, ts.messages)) {
      EXPECT_LE(fit.width, fit.room) << ts.name.toStdString() << ": '" << fit.text.toStdString() << "' ("
                                     << fit.what.toStdString() << ") is " << fit.width << " px wide in "
                                     << fit.room << " px";
      EXPECT_EQ(MissingGlyphs(window.font(), fit.text), QString())
          << ts.name.toStdString() << ": '" << fit.text.toStdString() << "' has characters no font draws";
      if (tightest.text.isEmpty() || fit.room - fit.width < tightest.room - tightest.width) tightest = fit;
      if (fit.width > longest.width) longest = fit;
    }
    // For the record: the closest fit, and the longest text.
    for (const Fit& fit : {tightest, longest})
      std::cout << ts.name.toStdString() << ": '" << fit.text.toStdString() << "' (" << fit.what.toStdString()
                << ") " << fit.width << " of " << fit.room << " px\n";
  }
  QCoreApplication::removeTranslator(&translator);
}

std::vector<TsFile> AllTsFilesForGTest() {
  const QList<TsFile> files = AllTsFiles();
  return {files.begin(), files.end()};
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit, ::testing::ValuesIn(AllTsFilesForGTest()),
                         [](const ::testing::TestParamInfo<TsFile>& language) { return language.param.name.toStdString(); });

// English, as the code writes it, fits too: the rule is the window's own.
TEST(TranslationFit, EnglishFitsByTheSameRule) {
  MainWindow window;
  for (const Fit& fit : WindowFits(window, AllTsFiles().value(0).messages))
    EXPECT_LE(fit.width, fit.room) << "'" << fit.text.toStdString() << "' (" << fit.what.toStdString() << ")";
}

TEST(TranslationFit, TenLanguagesAtLeast) {
  QStringList names;
  for (const TsFile& ts : AllTsFiles()) names << ts.name;
  for (const char* name : {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru", "ja", "zh_CN"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}

}  // namespace

// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Writes the window's look as JSON for the web page's build: the queen's
// outline as SVG path data on its 50-unit grid, the board's colours, the
// window's fonts, caption colours and places, its search's pace and how
// long it waits for a hint, so that the page draws and paces from the same
// sources as the window and queens-solve --svg.
#include <QCoreApplication>
#include <QFile>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/main_window.h"
#include "app/search_pacer.h"
#include "app/window_layout.h"
#include "view/board_colors.h"
#include "view/queen_picture.h"

namespace L = WindowLayout;

namespace {

// Two decimals: a hundredth of a unit is far below a device pixel.
std::string Number(qreal value) {
  QString text = QString::number(value, 'f', 2);
  while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
  return (text == QStringLiteral("-0") ? QStringLiteral("0") : text).toStdString();
}

// The path as SVG path data: moves, lines and cubic curves.
std::string SvgPathData(const QPainterPath& path) {
  std::string data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const std::string at = Number(e.x) + ' ' + Number(e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement: data += (data.empty() ? "M" : "ZM") + at; break;
      case QPainterPath::LineToElement: data += 'L' + at; break;
      case QPainterPath::CurveToElement: data += 'C' + at; break;
      case QPainterPath::CurveToDataElement: data += ' ' + at; break;
    }
  }
  return data + 'Z';
}

std::string Css(QRgb color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(color), qGreen(color), qBlue(color));
  return text;
}

nlohmann::json Box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
nlohmann::json Place(const QPoint& p) { return {p.x(), p.y()}; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
    return 2;
  }
  // Below DetailedQueenLeast device pixels the window draws the plain
  // silhouette, in device pixels: one path for each such size.
  nlohmann::json plainQueens = nlohmann::json::object();
  for (int side = 1; side < DetailedQueenLeast; ++side) plainQueens[std::to_string(side)] = SvgPathData(PlainQueenOutline(side));
  // From there on the outline on its 50-unit grid, the gap above the base
  // kept 1.75 device pixels wide as the window keeps it (QueenSprite): at a
  // few sizes, each drawn at sizes up to the next, whose gap is then wider.
  nlohmann::json queens = nlohmann::json::object();
  for (const int side : {DetailedQueenLeast, 30, 36, 44, 54, 66, 80}) queens[std::to_string(side)] = SvgPathData(QueenOutline(1.75 * 50.0 / side));
  queens["88"] = SvgPathData(QueenOutline());
  const nlohmann::json look = {
      {"queenPaths", queens},
      {"plainQueenPaths", plainQueens},
      {"detailedQueenLeast", DetailedQueenLeast},
      {"squareColors", {Css(BoardColors::squareColors[0]), Css(BoardColors::squareColors[1])}},
      {"coverLine", Css(BoardColors::coverLine)},
      {"frame", Css(BoardColors::frame)},
      {"captions", {{"black", Css(L::Black)}, {"silver", Css(L::Silver)}, {"navy", Css(L::Navy)}, {"red", Css(L::Red)}}},
      {"font", {{"family", L::FontFamily}, {"text", L::TextPixels}, {"button", L::ButtonPixels}, {"progress", L::ProgressPixels}}},
      {"window", {L::WindowSize.width(), L::WindowSize.height()}},
      {"boardAt", Place(L::BoardAt)},
      {"boardFrameWidth", L::BoardFrameWidth},
      {"places",
       {{"question", Place(L::QuestionLabelAt)},
        {"title", Place(L::TitleLabelAt)},
        {"status", Place(L::StatusLabelAt)},
        {"progress", Place(L::ProgressLabelAt)},
        {"boardSideLabel", Place(L::BoardSideLabelAt)},
        {"paceLabel", Place(L::PaceLabelAt)},
        {"help", Place(L::HelpLinkAt)}}},
      {"boxes",
       {{"boardSide", Box(L::BoardSideSpinBox)},
        {"reset", Box(L::ResetButton)},
        {"go", Box(L::GoButton)},
        {"solve", Box(L::SolveModeButton)},
        {"try", Box(L::TryModeButton)},
        {"queenCount", Box(L::QueenCountSpinBox)}}},
      {"paceBox", {L::PaceBoxGap, L::PaceBoxSize.width(), L::PaceBoxSize.height()}},
      {"pacing",
       {{"frameMs", SearchPacer::Frame.count()},
        {"stepIntervalMs", SearchPacer::StepInterval.count()},
        {"normalSliceMs", SearchPacer::NormalSliceTime.count()},
        {"fastSliceSteps", SearchPacer::FastSliceSteps}}},
      // How long the window waits for a hint before it says the board takes too long.
      {"hintMs", MainWindow::HintMs},
  };
  QFile out(args[1]);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  out.write(QByteArray::fromStdString(look.dump(1)));
  return out.flush() ? 0 : 1;
}

// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/position_words.h"

#include <QCoreApplication>

QString PositionErrorText(const PositionTextError& error) {
  const QString first = QString::fromStdString(error.first), second = QString::fromStdString(error.second);
  using Kind = PositionTextError::Kind;
  switch (error.kind) {
    case Kind::Empty: return QCoreApplication::translate("PositionWords", "the text names no squares");
    case Kind::SeveralLines: return QCoreApplication::translate("PositionWords", "a position is one line; the text has more");
    case Kind::BadSide: return QCoreApplication::translate("PositionWords", "'%1' is not a board from 1 × 1 to 26 × 26").arg(first);
    case Kind::NotASquare: return QCoreApplication::translate("PositionWords", "'%1' is not a square of %2 × %2").arg(first).arg(error.side);
    case Kind::NamedTwice: return QCoreApplication::translate("PositionWords", "%1 is named twice").arg(first);
    case Kind::SameRow: return QCoreApplication::translate("PositionWords", "%1 and %2 are on one row").arg(first, second);
    case Kind::SameColumn: return QCoreApplication::translate("PositionWords", "%1 and %2 are on one column").arg(first, second);
    case Kind::SameDiagonal: return QCoreApplication::translate("PositionWords", "%1 and %2 are on one diagonal").arg(first, second);
  }
  return {};
}

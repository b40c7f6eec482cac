// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The pace of GO's search, chosen from a list (step, normal, fast) and kept
// between runs in the user's settings (QSettings, "search/pace").
#pragma once

#include <QComboBox>

#include "core/game.h"

class ZoomedComboStyle;

class PaceBox : public QComboBox {
  Q_OBJECT

 public:
  // Shows the pace stored, or the normal one.
  explicit PaceBox(QWidget* parent = nullptr);

  Game::Pace pace() const;
  // Shows pace (and stores it, as a choice of the user's).
  void choose(Game::Pace pace);
  // The window's zoom: the box's frame and arrow grow with it.
  void setZoom(qreal zoom);
  // A closed list is named by its label, and a reader does not read the
  // choice shown: the description carries it, with hint (the step key) the
  // first time the list is visited, and the choice alone after.
  void setReaderHint(const QString& hint);

 signals:
  // Another pace was chosen (already stored).
  void paceChosen(Game::Pace pace);
  // The player chose a pace, by any means: what a screen reader should say,
  // since a closed list that the arrow keys change says nothing of itself.
  void readerNotice(const QString& text);

 protected:
  // A key that would go past the first or the last pace says so.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void describe();

  ZoomedComboStyle* style_;
  QString readerHint_;
  bool visited_ = false;  // the focus has left it once
};

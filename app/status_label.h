// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The status line: a label that screen readers know as the window's status
// bar, and that has each message it shows announced.
#pragma once

#include <QLabel>

class StatusLabel : public QLabel {
  Q_OBJECT

 public:
  explicit StatusLabel(QWidget* parent = nullptr);

  // Has the text shown now spoken by a screen reader, even when it is the
  // same as before (a second refused square is news too). A blank line is
  // not announced; it empties what readers find as the last announcement.
  void announce();
  // The same for line, a text the line shows or is about to show.
  void announceLine(const QString& line);
  // Has spoken something that the line does not show: what a move did,
  // where the line stays blank; as forReaders() has it.
  void announce(const QString& spoken);
  // A text as a reader is to speak it: without the three dots or the
  // ellipsis ("solving puzzle..." is "solving puzzle"), a comma for a
  // middle dot between two parts.
  static QString forReaders(const QString& shown);
  // What was announced last.
  const QString& announced() const { return announced_; }

 signals:
  // Something was announced to a screen reader that listens.
  void announcedToReaders();

 private:
  // Tells a listening reader that the message's name changed, and when shown
  // that it appeared (which a reader speaks); false when no reader listens.
  bool tellReaders(bool shown);

  QString announced_;
};

// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Word that a screen reader is asking the program questions, from the
// program's own accessibility objects (the board, its squares, the status
// line), which are what a reader asks about while a search runs.
#pragma once

#include <QObject>

class ReaderQuestions : public QObject {
  Q_OBJECT

 public:
  static ReaderQuestions& instance();

  // Called by an accessibility object answering a reader. Our own calls
  // into the same objects, while we send news, do not count.
  static void noteAsked();

  // Marks the program's own use of its accessibility objects for as long as it lives.
  class OwnUse {
   public:
    OwnUse() { ++instance().ownUse_; }
    ~OwnUse() { --instance().ownUse_; }
    OwnUse(const OwnUse&) = delete;
    OwnUse& operator=(const OwnUse&) = delete;
  };

 signals:
  void asked();

 private:
  int ownUse_ = 0;
};

// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/reader_questions.h"

ReaderQuestions& ReaderQuestions::instance() {
  static ReaderQuestions questions;
  return questions;
}

void ReaderQuestions::noteAsked() {
  ReaderQuestions& questions = instance();
  // OwnUse objects may nest: with two alive, ending one leaves the count at 1, still silent.
  if (questions.ownUse_ == 0) emit questions.asked();
}

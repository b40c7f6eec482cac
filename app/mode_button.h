// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// One of the two mode buttons: drawn as a tool button that stays down, and
// offered to screen readers as what the pair is, two exclusive choices
// (radio buttons). Every way to press it, the reader's actions included,
// is a click, so that the window has one handler for a press.
#pragma once

#include <QToolButton>

class ModeButton : public QToolButton {
  Q_OBJECT

 public:
  explicit ModeButton(QWidget* parent = nullptr);
};

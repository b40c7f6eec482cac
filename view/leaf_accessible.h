// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A part of a widget that a screen reader sees as an object of its own but
// that is no QObject: a square of the board, the message in the status bar.
// It has no children, lives in its parent's window, and is valid as long as
// its parent is; a subclass says what it is and what it reads.
#pragma once

#include <QAccessibleInterface>

class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(QAccessibleInterface* parent) : parent_(parent) {}

  bool isValid() const override { return parent_->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 private:
  QAccessibleInterface* parent_;
};
